/*
 * Brings images in from files for the open, batch, insert-layer and add-bar-image commands.
 * CmdOpen picks the job, and for two of them OpenSelectedFiles passes the chosen paths one by one
 * to a function that either opens a window or fills a place in the image bar. Reading goes through
 * ReadAndComplain, on which ReadOrReport builds. LoadImageFile then hands the picture to
 * AdoptImage together with its full path, depth and kind.
 */
#include "app/shell/files/open.h"

#include <ranges>

#include "app/paint/selection/floating.h"
#include "app/shell/bars/stored_images.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/batch.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/image_dialogs.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/pixels/depth.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

// No failure goes without a message.
LoadedImage ReadOrReport(const std::string& path, FormatId format) {
    LoadedImage image = ReadAndComplain(path, format);
    // A GIF without a picture has already had its message in ReadAndComplain, so a second one here
    // would repeat it.
    if (!image.dib && format != FormatId::Gif)
        ShowError(MessageOwner(), "Error was ocured while reading/loading a image");
    return image;
}

// Each of these takes one chosen file if there is room for it, and returns whether there was. A file that cannot be
// read takes no room.

bool OpenInWindowIfRoom(const std::string& path) {
    if (!FirstFreeSlot())
        return false;
    // The result is dropped on purpose of the contract above: an unreadable file still returns
    // true, so the rest of the choice is tried.
    LoadImageFile(path, ChosenFormat(path));
    return true;
}

bool LoadIntoBarIfRoom(const std::string& path) {
    const auto free = std::ranges::find_if(barImages, [](const BarImage& entry) { return !entry.dib; });
    if (free == barImages.end())
        return false;
    // The entry is filled only after a successful read. After a failure it stays free for the next
    // file.
    if (LoadedImage image = ReadOrReport(path, ChosenFormat(path)); image.dib) {
        *free = {std::move(image.dib), path};
        // With pictures in entries 0 and 1, the new one goes to entry 2 and the index becomes 2.
        barImageIndex = static_cast<int>(free - barImages.begin());
    }
    return true;
}

void OpenSelectedFiles(HWND owner, bool (*take)(const std::string&)) {
    FileDialog dialog = ImageOpenDialog(owner);
    dialog.flags |= OFN_ALLOWMULTISELECT;
    const ChosenFiles chosen = ChooseFilesToOpen(dialog);
    // Paths are taken from last to first, and all_of stops at the first refusal. With three files
    // and room for two, the third and the second are taken, then the first brings the report. An
    // empty list counts as success and reports nothing.
    if (!std::ranges::all_of(chosen.paths | std::views::reverse, take))
        ReportTooManyFiles(owner);
}

void InsertLayerFromFile(HWND owner) {
    const ChosenFiles chosen = ChooseFilesToOpen(ImageOpenDialog(owner));
    if (!chosen || !ActiveSlot().IsTrueColor())
        return;
    const std::string& path = chosen.paths.front();
    LoadedImage image = ReadAndComplain(path, ChosenFormat(path));
    if (!image.dib)
        return;
    // The inserted layer must have 24 bits. The assignment inside the condition runs only for
    // another depth, and a null result there means that the conversion failed.
    if (image.depth != 24 && !(image.dib = RepackDib(image.dib, 24)))
        return ReportOutOfMemory();
    // The selection is dropped only once the new layer's picture is ready, so a failed read or
    // conversion leaves it floating.
    DropSelection(DropMode::Keep);
    AddLayer(NewLayer::Inserted, &image.dib);
}

}  // namespace

LoadedImage ReadAndComplain(const std::string& path, FormatId format) {
    // The lambda ends the wait cursor's life before a message box can open.
    LoadedImage image = [&] {
        const WaitCursor wait(frameWindow);
        return ReadImageFile(path, format);
    }();
    if (image.error)
        ErrorBoxById(image.error);
    else if (!image.dib && format == FormatId::Gif)
        ShowNumberedError(MSG_READ_FAILED);
    return image;
}

bool LoadImageFile(const std::string& path, FormatId format) {
    if (!FindFreeImageSlot())
        return false;
    const BusyGuard busy(slotSetupBusy);
    // The file dialogs change the current folder, and with it the file that a relative path would be saved to.
    const std::string fullPath = AbsolutePath(path);
    LoadedImage image = ReadOrReport(fullPath, format);
    // The picture is tested before it is moved out. The depth and the transparency are separate
    // members of the result, so they can still be read after the move.
    return image.dib && AdoptImage({
                            .picture = Picture::From(std::move(image.dib)),
                            .depth = image.depth,
                            .path = fullPath,
                            .kind = KindOf(format),
                            .fromFile = true,
                            .gifTransparent = image.gifTransparent,
                        });
}

LRESULT CmdOpen(HWND owner, WORD command, WORD, HWND) {
    const BusyGuard busy(slotSetupBusy);
    switch (command) {
    case IDM_BATCH: RunBatchConversion(owner); break;
    case IDM_INSERT_LAYER: InsertLayerFromFile(owner); break;
    case IDM_ADD_BAR_IMAGE: OpenSelectedFiles(owner, LoadIntoBarIfRoom); break;
    // IDM_OPEN arrives here, as would a new id that the table sends to this handler without a case
    // of its own.
    default: OpenSelectedFiles(owner, OpenInWindowIfRoom);
    }
    return 0;
}
