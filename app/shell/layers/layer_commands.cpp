/*
 * Carries out the commands of the Layers and Mask menus on the active image. A command first
 * checks that there is an image it can work on, and asks for a colour or a look where it needs
 * one. Those that change layers or mask pixels then drop the floating selection, so that it is
 * settled before the change, and show the result at the end. Commands that add, remove or merge
 * layers leave that work to the document's own functions.
 */
#include "app/shell/layers/layer_commands.h"

#include "app/paint/selection/floating.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/resources/commands.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/messages.h"
#include "app/shell/layers/layer_dialogs.h"
#include "common/win/window.h"

namespace {

void AddLayerOnTop(NewLayer kind) {
    if (!ActiveSlot().IsTrueColor())
        return;
    DropSelection(DropMode::Keep);
    AddLayer(kind);
}

// Runs one operation on the active layer's mask. The undo step is recorded after the edit and
// before the image is shown again.
void EditMask(void (*edit)(PixelView mask)) {
    if (!HasImage())
        return;
    DropSelection(DropMode::Keep);
    edit(ActiveLayer().layerMask());
    RecordUndo(UndoOp::Edit);
    ShowEdit();
}

}  // namespace

LRESULT CmdNewLayer(HWND owner, WORD, WORD, HWND) {
    if (HasImage() && AskForLayerColor(owner))
        AddLayerOnTop(NewLayer::Blank);
    return 0;
}

LRESULT CmdDuplicateLayer(HWND, WORD, WORD, HWND) {
    AddLayerOnTop(NewLayer::Duplicate);
    return 0;
}

LRESULT CmdMergeLayers(HWND owner, WORD, WORD, HWND) {
    // With every layer at 0 percent there is nothing to merge.
    if (!ActiveSlot().IsTrueColor() || ActiveSlot().maxLayerPercent() == 0)
        return 0;
    DropSelection(DropMode::Keep);
    const WaitCursor wait(owner);
    MergeLayers();
    FillLayerTree();
    ShowEdit();
    return 0;
}

LRESULT CmdDeleteLayer(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    // Layer 0 is the main layer, which has to stay.
    if (ActiveSlot().activeLayer == 0) {
        ShowMessage(owner, "You can not delete Main Layer", nullptr, MB_ICONWARNING);
        return 0;
    }
    DropSelection(DropMode::Keep);
    DeleteLayer(ActiveSlot().activeLayer);
    FillLayerTree();
    ShowEdit();
    return 0;
}

LRESULT CmdLayerBackground(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    const COLORREF color = ChooseColorKeep(owner, newLayerColor);
    // The new colour is stored and compared in one step; the same colour again changes nothing and
    // leaves the selection floating.
    if (std::exchange(newLayerColor, color) == color)
        return 0;
    DropSelection(DropMode::Keep);
    ApplyLayerBackground();
    ShowEdit();
    return 0;
}

LRESULT CmdNewMask(HWND owner, WORD command, WORD, HWND) {
    const std::optional<MaskMode> mode = HasImage() ? AskForMaskLook(owner) : std::nullopt;
    if (!mode)
        return 0;
    ActiveLayer().maskMode = *mode;
    ActiveLayer().maskColor = ToBgr(maskDialogColor);
    // Only this command fills the mask. The other one routed here changes the look of the mask and
    // leaves its pixels alone.
    if (command == IDM_NEW_MASK)
        EditMask([](PixelView mask) { FillBytes(mask, 1); });
    else
        ShowEdit();
    return 0;
}

LRESULT CmdMaskOps(HWND, WORD command, WORD, HWND) {
    switch (command) {
    case IDM_CLEAR_MASK: EditMask([](PixelView mask) { FillBytes(mask, 0); }); break;
    case IDM_INVERT_MASK: EditMask(InvertMask); break;
    // Any other command chooses how the mask is painted: adding for IDM_PAINTING_MASK, otherwise
    // not. It needs no image.
    default: maskPaintAdd = command == IDM_PAINTING_MASK; ShowToolControls();
    }
    return 0;
}

LRESULT CmdShowMask(HWND, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    ActiveSlot().showMask = !ActiveSlot().showMask;
    ShowEdit();
    return 0;
}
