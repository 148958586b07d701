// Save and its relatives. Only a save of the image itself changes anything about it, and only once the file is whole.
#include "app/imageops/color/color_commands.h"
#include "app/paint/selection/floating.h"
#include "app/shell/bars/stored_images.h"
#include "app/shell/document/adopt.h"
#include "app/shell/files/compile.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_dialogs.h"
#include "app/shell/files/image_files.h"
#include "app/shell/files/recolor.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/view/image_window.h"
#include "common/pixels/depth.h"
#include "common/pixels/gray.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr char compiledExtension[] = "dat";

// Where to write and in which format. ChooseTarget returns one only after any needed consent to
// replace a file, so WriteTarget does not ask again.
struct Target {
    std::string path;
    FormatId format;
};

// Case is ignored, as Windows does for file names. A path that merely equals slotPath is not
// enough: SaveImage sets ownsFile once the image has been written there.
bool IsOwnFile(const std::string& path) {
    return ActiveSlot().ownsFile && EqualIgnoringCase(path, ActiveSlot().slotPath);
}

// An extension of three or four letters gives way to that of the filter's format.
std::string NameForFormat(const std::string& path, FormatId format) {
    const std::string extension = ExtensionOf(path);
    // When the filter names no image format and the extension itself led to this one, the user's
    // spelling of it is kept.
    const bool toldByName = !IsImageFormat(formatId) && FormatFromExtension(path) == format;
    const bool stays = toldByName || EqualIgnoringCase(extension, ExtensionFor(format));
    // Under a filter with a different extension, "scan.tmp" has its three letters replaced, while
    // "scan.v2" keeps its name, since two letters are taken as part of it.
    return !stays && (extension.size() == 3 || extension.size() == 4) ? WithExtension(path, ExtensionFor(format))
                                                                      : path;
}

// Image ties the slot to the written file. Copy leaves the slot's path, kind and modified flag
// alone.
enum class Saving { Image, Copy };

// Nothing when the user cancels, or wants to keep the file that has the name.
std::optional<Target> ChooseTarget(HWND owner, const std::string& proposal, Saving what) {
    // A proposal too short to be a full path ends the save before any dialog is shown.
    if (proposal.size() < shortestFullPath)
        return std::nullopt;
    FileDialog dialog = ImageSaveDialog(owner, proposal);
    // For a copy the question is left to MayReplaceFile below, which is asked in every case.
    if (what == Saving::Image)
        dialog.flags |= OFN_OVERWRITEPROMPT;
    const std::optional<std::string> chosen = ChooseFileToSave(dialog);
    if (!chosen)
        return std::nullopt;
    if (FileNameOf(*chosen).starts_with(untitledStem))
        ++untitledCounter;

    const FormatId format = ChosenFormat(*chosen, FormatOf(ActiveSlot().slotKind));
    const std::string path = NameForFormat(*chosen, format);
    // The dialog's overwrite prompt covered the name as typed. If NameForFormat turned "a.tmp"
    // into "a.bmp", nobody has asked about "a.bmp" yet, so MayReplaceFile must, unless that is the
    // image's own file.
    const bool agreed = what == Saving::Image && (path == *chosen || IsOwnFile(path));
    return agreed || MayReplaceFile(owner, path) ? std::optional(Target{path, format}) : std::nullopt;
}

// Writes a bitmap of the active image's depth, and gives what the file holds. Nothing when the user cancels, or has
// been told of a failure.
std::optional<WrittenImage> WriteTarget(HWND owner, const Target& target, const Dib& dib) {
    const Slot& slot = ActiveSlot();
    const bool fit = ChangesColors(target.format, slot.slotBpp);
    // The strength matters only where a palette image with a coloured table has to become gray. An
    // image that is already gray, or has 24 bits, takes the default without a question.
    const bool turnsGray = fit && !slot.IsTrueColor() && !HasGrayTable(dib.header);
    const std::optional<int> strength = turnsGray ? ChooseGrayStrength(owner) : defaultGrayStrength;
    // Cancelling the strength dialog ends the save before the file is touched.
    if (!strength)
        return std::nullopt;

    // As the lambda returns, the wait cursor goes away, so the failure message appears without it.
    WrittenImage written = [&] {
        const WaitCursor wait(owner);
        return WriteImageFile(target.path, target.format, dib, slot.slotBpp, slot.gifTransparent, *strength);
    }();
    if (!written) {
        ShowNumberedError(MSG_SAVE_FAILED);
        return std::nullopt;
    }
    NoteFileReplaced(target.path);
    return written;
}

void MentionLostColors(HWND owner, const WrittenImage& written) {
    if (written.fitted && ActiveSlot().IsTrueColor())
        ShowMessage(owner, "GIF format supports only 256 colors or less\nGif was saved as 8 bit(256 color) image",
                    "Information", MB_ICONWARNING);
}

// A save that changes no colour costs neither a page of the history nor the floating selection.
void TakeColors(const Dib& dib, UndoOp op) {
    const int depth = dib.header.biBitCount;
    // This early return is what spares the selection and the history, so it has to stay ahead of
    // DropSelection.
    if (MainLayerHolds(dib, depth))
        return;
    DropSelection(DropMode::Keep);
    RecolorMainLayer(dib, depth, op);
}

// The window is to show what the file holds. The file is safe by now, so without the memory the image just stays.
void TakeFittedColors(const Dib& fitted) {
    // A palette image takes the fitted bitmap as it is, recorded as a gray step. A 24-bit image
    // stays at 24 bits, so its reduced colours are widened first and its depth does not change.
    if (!ActiveSlot().IsTrueColor())
        TakeColors(fitted, UndoOp::Gray);
    else if (const Dib widened = RepackDib(fitted, 24))
        TakeColors(widened, UndoOp::Edit);
}

// Writes the main layer and then makes the slot agree with the file. Nothing in the slot changes
// before WriteTarget has succeeded, so a cancelled or failed save leaves path, kind and modified
// flag as they were.
bool SaveImage(HWND owner, const Target& target) {
    Slot& slot = ActiveSlot();
    const std::optional<WrittenImage> written = WriteTarget(owner, target, slot.MainLayer().picture.dib);
    if (!written)
        return false;
    if (written->fitted)
        TakeFittedColors(written->fitted);
    slot.slotPath = target.path;
    slot.slotKind = KindOf(target.format);
    slot.ownsFile = true;
    // Cleared after the recolouring above, which is part of this save and must not leave the image
    // marked as modified.
    slot.slotModified = false;
    SetImageWindowTitle(activeSlot);
    MentionLostColors(owner, *written);
    return true;
}

bool SaveToOwnPath(HWND owner) {
    const Slot& slot = ActiveSlot();
    // The order of the tests matters: first a usable path, then ownership or the user's consent,
    // and only then the write. An image that does not own the file at its path, for instance one
    // never saved there, has to ask.
    return slot.slotPath.size() >= shortestFullPath && (slot.ownsFile || MayReplaceFile(owner, slot.slotPath)) &&
           SaveImage(owner, {slot.slotPath, FormatOf(slot.slotKind)});
}

void SaveAs(HWND owner) {
    if (const std::optional<Target> target = ChooseTarget(owner, ActiveSlot().slotPath, Saving::Image))
        SaveImage(owner, *target);
}

void SaveCopy(HWND owner, const std::string& proposal, const Dib& dib) {
    // Without a picture there is nothing to save, and no dialog opens.
    if (!dib)
        return;
    if (const std::optional<Target> target = ChooseTarget(owner, proposal, Saving::Copy))
        if (const std::optional<WrittenImage> written = WriteTarget(owner, *target, dib))
            MentionLostColors(owner, *written);
}

void Compile(HWND owner, std::span<Slot> images) {
    const std::string name = FileNameOf(ActiveSlot().slotPath);
    // The name is cut at its first dot, so "sky.old.bmp" is proposed as "sky" with the compiled
    // extension. Without a dot, find returns npos and substr keeps the whole name.
    FileDialog dialog = ImageSaveDialog(owner, WithExtension(name.substr(0, name.find('.')), compiledExtension));
    // The dialog begins as the one for images. Its filter, extension, hook and template must all
    // be replaced, or it would still offer image formats and their controls.
    dialog.filter = IDS_COMPILE_FILTER;
    dialog.filterIndex = 1;
    dialog.defaultExtension = compiledExtension;
    dialog.hook = nullptr;
    dialog.templateName = nullptr;
    const std::optional<std::string> path = ChooseFileToSave(dialog);
    if (!path || !MayReplaceFile(owner, *path))
        return;
    if (WriteCompiledFile(*path, images))
        NoteFileReplaced(*path);
    else
        ShowFileError("Saving file error");
}

// Pens and paper textures have commands of their own.
bool ForwardToPenCommand(WORD command) {
    const SlotKind kind = ActiveSlot().slotKind;
    if (kind == SlotKind::Pen)
        SendFrameCommand(command == IDM_SAVE ? IDM_SAVE_PEN : IDM_SAVE_PEN_AS);
    else if (kind == SlotKind::Airbrush)
        SendFrameCommand(command == IDM_SAVE ? IDM_SAVE_AIRBRUSH : IDM_SAVE_AIRBRUSH_AS);
    // True means that the caller must not save the image itself. This depends on the format alone,
    // so a kind without an image format stops the caller even if neither command above was sent.
    return FormatOf(kind) == FormatId::Unknown;
}

}  // namespace

bool SaveActiveImage() {
    if (!HasImage())
        return false;
    const BusyGuard busy(slotSetupBusy);
    // The forwarded command has finished by the time it returns, because SendFrameCommand waits
    // for it. It gives no result, so the modified flag tells whether the pen was saved.
    // AgreesToClose relies on this answer to keep an unsaved image open.
    return ForwardToPenCommand(IDM_SAVE) ? !ActiveSlot().slotModified : SaveToOwnPath(frameWindow);
}

LRESULT CmdSave(HWND owner, WORD command, WORD, HWND) {
    const BusyGuard busy(slotSetupBusy);
    if (!HasImage() || ForwardToPenCommand(command))
        return 0;
    Slot& slot = ActiveSlot();
    switch (command) {
    case IDM_SAVE: SaveToOwnPath(owner); break;
    case IDM_SAVE_AS: SaveAs(owner); break;
    case IDM_SAVE_SELECTED: SaveCopy(owner, slot.slotPath, floatPicture.dib); break;
    case IDM_SAVE_BAR_IMAGE:
        // The active image's main layer is written, with the name of the current bar entry as the
        // proposal.
        SaveCopy(owner, barImages[barImageIndex].barImageName, slot.MainLayer().picture.dib);
        break;
    // The braces make a span of one slot, so Compile serves a single image and the whole
    // collection alike.
    case IDM_COMPILE_IMAGE: Compile(owner, {&slot, 1}); break;
    case IDM_COMPILE_ALL: Compile(owner, slots); break;
    }
    return 0;
}
