/*
 * Opens and saves pens, airbrush stencils and brush presets, and turns a stencil into an image.
 * CmdPenAirbrushFile picks the action from the menu command. Opening runs a dialog, reads the file
 * and passes the result to CreatePenImage, which the dialog for new data calls too. Saving checks
 * the active slot, writes the file and only then updates the slot. Presets instead go to and from
 * the settings of the current toolSlot.
 */
#include "app/paint/toolbrush/pen_commands.h"

#include "app/paint/brush/tool_settings.h"
#include "app/paint/toolbrush/pen_files.h"
#include "app/resources/strings.h"
#include "app/shell/document/adopt.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/view/image_window.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

constexpr SlotKind SlotKindOf(DataKind kind) {
    return kind == DataKind::Pen ? SlotKind::Pen : SlotKind::Airbrush;
}

FileDialog StencilDialog(HWND owner, DataKind kind) {
    FileDialog dialog{owner, static_cast<UINT>(kind == DataKind::Pen ? IDS_PEN_FILTER : IDS_AIRBRUSH_FILTER)};
    // The overwrite prompt takes effect in save dialogs, which is why SaveStencilAs and SavePreset
    // don't call MayReplaceFile themselves.
    dialog.flags |= OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
    dialog.folder = DataFolder(kind);
    dialog.fileName = FileNameOf(ActiveSlot().slotPath);
    dialog.defaultExtension = DataExtension(kind);
    return dialog;
}

// Builds on the pen dialog, so presets start in the pen folder and differ only in filter and
// extension.
FileDialog PresetDialog(HWND owner) {
    FileDialog dialog = StencilDialog(owner, DataKind::Pen);
    dialog.filter = IDS_PRESET_FILTER;
    dialog.defaultExtension = "pmy";
    return dialog;
}

// Null when nothing stands in the way.
const char* ObstacleToSaving(const Slot& slot) {
    if (slot.slotKind != SlotKind::Pen && slot.slotKind != SlotKind::Airbrush)
        return "This is not a Pen or Airbrush image";
    if (slot.slotBpp != 1)
        return "Pen or Airbrush, must be 1 BPP(2 colors) image";
    const auto [width, height] = slot.slotSize();
    // Only pens have to be square and within the limit. An airbrush image of 200 by 50 passes,
    // while a pen of 60 by 50 is refused.
    if (slot.slotKind == SlotKind::Pen && (width != height || width > maxPenSide))
        return "Pen Width and Height must be the same and\nPen must not be longer then 100";
    return nullptr;
}

bool CheckActiveStencil() {
    const char* const obstacle = ObstacleToSaving(ActiveSlot());
    if (obstacle)
        ShowError(MessageOwner(), obstacle);
    return !obstacle;
}

bool WriteActiveStencil(const std::string& path, DataKind kind) {
    Slot& slot = ActiveSlot();
    // A failed write returns before anything else changes, so the slot keeps its path and its
    // modified mark.
    if (!WriteStencilFile(path, kind, slot.MainLayer().picture.dib))
        return false;
    NoteFileReplaced(path);
    // A file of the other kind is only a copy, and may not even hold the image.
    if (slot.slotKind == SlotKindOf(kind)) {
        slot.slotPath = path;
        slot.ownsFile = true;
        slot.slotModified = false;
        SetImageWindowTitle(activeSlot);
    }
    return true;
}

bool OpenStencil(HWND owner, DataKind kind) {
    const ChosenFiles chosen = RunOpenDialog(StencilDialog(owner, kind));
    // A cancelled dialog and an unreadable file both end as an empty Dib, so the single test below
    // covers both.
    Dib stencil = chosen ? ReadStencilFile(chosen.paths.front(), kind) : Dib{};
    if (!stencil)
        return false;
    // Changed only after a successful read. The catalog dialog and the dialog for new data then
    // start with this kind.
    dataKind = kind;
    CreatePenImage(std::move(stencil), kind, chosen.paths.front(), true);
    return true;
}

bool SaveStencil(HWND owner, DataKind kind) {
    // A copy, because WriteActiveStencil may assign the slot's path while it is still using this
    // one.
    const std::string path = ActiveSlot().slotPath;
    // The order matters: the image is checked before the user is asked about replacing a file, and
    // nothing is written until both have passed. A successful save of the slot's own kind sets
    // ownsFile, so the next save doesn't ask.
    return CheckActiveStencil() && (ActiveSlot().ownsFile || MayReplaceFile(owner, path)) &&
           WriteActiveStencil(path, kind);
}

bool SaveStencilAs(HWND owner, DataKind kind) {
    // Checked before the dialog opens, so the user isn't asked to name a file for an image that
    // can't be saved.
    if (!CheckActiveStencil())
        return false;
    const ChosenFiles chosen = RunSaveDialog(StencilDialog(owner, kind));
    return chosen && WriteActiveStencil(chosen.paths.front(), kind);
}

bool OpenPreset(HWND owner) {
    const ChosenFiles chosen = RunOpenDialog(PresetDialog(owner));
    return chosen && ReadPresetFile(chosen.paths.front(), toolSettings[toolSlot].settings);
}

bool SavePreset(HWND owner) {
    const ChosenFiles chosen = RunSaveDialog(PresetDialog(owner));
    return chosen && WritePresetFile(chosen.paths.front(), toolSettings[toolSlot].settings);
}

}  // namespace

void CreatePenImage(Dib stencil, DataKind kind, const std::string& path, bool fromFile) {
    AdoptImage({
        .picture = Picture::From(std::move(stencil)),
        .depth = 1,
        .path = path,
        .kind = SlotKindOf(kind),
        .fromFile = fromFile,
    });
}

LRESULT CmdPenAirbrushFile(HWND owner, WORD command, WORD, HWND) {
    // Held until the function returns, so slotSetupBusy also covers the time a file dialog is
    // open.
    const BusyGuard busy(slotSetupBusy);
    // The bool results become 1 for done and 0 for cancelled, refused or failed.
    switch (command) {
    case IDM_OPEN_PEN: return OpenStencil(owner, DataKind::Pen);
    case IDM_SAVE_PEN: return SaveStencil(owner, DataKind::Pen);
    case IDM_SAVE_PEN_AS: return SaveStencilAs(owner, DataKind::Pen);
    case IDM_OPEN_AIRBRUSH: return OpenStencil(owner, DataKind::Airbrush);
    case IDM_SAVE_AIRBRUSH: return SaveStencil(owner, DataKind::Airbrush);
    case IDM_SAVE_AIRBRUSH_AS: return SaveStencilAs(owner, DataKind::Airbrush);
    case IDM_OPEN_PRESET: return OpenPreset(owner);
    case IDM_SAVE_PRESET: return SavePreset(owner);
    default: return 0;
    }
}
