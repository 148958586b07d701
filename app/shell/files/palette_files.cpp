/*
 * Loads a palette file into the active image and saves the image's colour table to one. Both
 * directions choose their file through ChoosePalette, which starts from the shared paletteKind and
 * stores the kind the user picked. That kind then selects the file format and the extension.
 * Loading changes a copy of the main layer's bitmap, which RecolorMainLayer puts in place as an
 * undoable step. Images of 24 bits are refused before any dialog opens.
 */
#include "app/shell/files/palette_files.h"

#include "app/paint/selection/floating.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/files/recolor.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/header_block.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

// The order must match both the PaletteKind values and the entries of the dialog's filter, which
// count from 1. Filter entry 3 becomes kind 3 and so index 2, "pal".
constexpr const char* paletteExtension[] = {"zpb", "zpa", "pal"};
constexpr size_t extensionLength = 3;

int paletteCounter = 1;

const char* KindsExtension() {
    return paletteExtension[static_cast<int>(paletteKind) - 1];
}

bool RefuseTrueColor(HWND owner, const char* notice) {
    if (ActiveSlot().IsTrueColor())
        ShowMessage(owner, notice, "Info", MB_ICONWARNING);
    // True tells the caller to stop, the user having seen the notice.
    return ActiveSlot().IsTrueColor();
}

std::optional<std::string> ChoosePalette(FileDialog dialog, ChosenFiles (*run)(const FileDialog&)) {
    dialog.filter = IDS_PALETTE_FILTER;
    dialog.filterIndex = static_cast<int>(paletteKind);
    const ChosenFiles chosen = run(dialog);
    if (!chosen)
        return std::nullopt;
    // The clamp keeps KindsExtension inside its table: an index of 0 becomes 1, and one of 4
    // becomes 3.
    paletteKind = static_cast<PaletteKind>(std::clamp<int>(chosen.filterIndex, 1, std::size(paletteExtension)));
    return chosen.paths.front();
}

std::optional<std::string> ChoosePaletteToSave(HWND owner) {
    const FileDialog dialog{
        .owner = owner,
        .flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
        .title = "Save palette As",
        .fileName = UntitledName(paletteCounter),
        .defaultExtension = KindsExtension(),
    };
    const std::optional<std::string> chosen = ChoosePalette(dialog, RunSaveDialog);
    if (!chosen)
        return std::nullopt;
    // The number moves on only when the proposed kind of name was really used, so a cancelled
    // dialog spends none.
    if (FileNameOf(*chosen).starts_with(untitledStem))
        ++paletteCounter;
    // Three letters of any sort count as an extension and stay. Otherwise the kind's own is
    // appended: with the second kind, "sky.gray" becomes "sky.gray.zpa". The dialog asked about
    // overwriting the shorter name only, hence the new question for the completed one.
    if (ExtensionOf(*chosen).size() == extensionLength)
        return chosen;
    const std::string completed = *chosen + '.' + KindsExtension();
    return MayReplaceFile(owner, completed) ? std::optional(completed) : std::nullopt;
}

}  // namespace

std::optional<std::string> ChoosePaletteToOpen(HWND owner) {
    if (RefuseTrueColor(owner, "This image(24 bpp) have not a color table"))
        return std::nullopt;
    const FileDialog dialog{
        .owner = owner,
        .flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_SHOWHELP | OFN_HIDEREADONLY,
        .title = "Open palette",
        .fileName = WithExtension("*", KindsExtension()),
    };
    return ChoosePalette(dialog, RunOpenDialog);
}

LRESULT CmdLoadPalette(HWND owner, WORD, WORD, HWND) {
    const BusyGuard busy(slotSetupBusy);
    const std::optional<std::string> path = HasImage() ? ChoosePaletteToOpen(owner) : std::nullopt;
    if (!path)
        return 0;

    // RecolorMainLayer allows no floating selection. Dropping it before the clone is taken also
    // lets the clone start from the layer as the drop leaves it.
    DropSelection(DropMode::Keep);
    const WaitCursor wait(owner);
    Dib dib = ActiveLayer().picture.dib.Clone();
    // The palette is loaded into the clone, so the layer is untouched if this fails. A result of 0
    // means failure, and any other is the depth to give the image, which may differ from its
    // present one.
    const int depth = LoadPalette(path->c_str(), HeaderBlock(dib.header), dib.bits.data(), paletteKind,
                                  ActiveSlot().slotBpp, statusProgress.begin, statusProgress.step, statusProgress.end);
    if (depth == 0)
        ReportOutOfMemory();
    else
        RecolorMainLayer(dib, depth, UndoOp::LoadPalette);
    return 0;
}

LRESULT CmdSavePalette(HWND owner, WORD, WORD, HWND) {
    if (!HasImage() || RefuseTrueColor(owner, "This image 24 bpp have not a color table"))
        return 0;
    const BusyGuard busy(slotSetupBusy);
    const std::optional<std::string> path = ChoosePaletteToSave(owner);
    if (!path)
        return 0;
    if (SavePalette(path->c_str(), HeaderBlock(ActiveLayer().layerHeader()), paletteKind,
                    ColorCount(ActiveSlot().slotBpp)))
        NoteFileReplaced(*path);
    else
        ShowNumberedError(MSG_SAVE_FAILED);
    return 0;
}
