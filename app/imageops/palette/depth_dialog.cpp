// Changing the image's depth, from the menu or from the dialog.
#include "app/imageops/palette/image_depth.h"
#include "app/imageops/palette/palette_commands.h"
#include "app/paint/selection/floating.h"
#include "app/resources/dialogs/palette.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/messages.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

// In the order of the menu.
constexpr int depths[] = {1, 4, 8, 24};

// A radio button's id is its depth and this.
constexpr int depthButtonBase = IDC_DEPTH_1 - 1;

// The highest numbers that the two option edits accept.
constexpr int mostLockedColors = 15, widestNearestRgb = 100;

// The depth picked in the dialog. It outlives the dialog, so ShowNBitDialog can act on it after
// OK.
int bppTarget;

// Refuses outright while another layer than the main one is active. The question comes up only
// when there are further layers to lose.
bool MayChangeDepth(const Slot& slot) {
    if (slot.activeLayer != 0) {
        ShowError(MessageOwner(), "You can change image BPP only on Main image(Layer1, i.e L1)", "Korvelt");
        return false;
    }
    return slot.layerCount == 1 ||
           ShowMessage(MessageOwner(),
                       "Layers will be removed!!!,\nbecouse they are not supproted for images less then 24BPP",
                       "Korvelt", MB_ICONQUESTION | MB_OKCANCEL) == IDOK;
}

// The depth that the image has already leaves it as it is, a colour table shorter than the depth's included: the
// table grows by itself with every index that is drawn.
void ChangeImageBpp(int depth) {
    // The question comes last, so the user is not asked about a change that would not happen
    // anyway.
    if (!HasImage() || depth == ActiveSlot().slotBpp || !MayChangeDepth(ActiveSlot()))
        return;
    DropSelection(DropMode::Keep);
    // On failure the image is as it was, so there is no step to record and nothing to redraw.
    if (!ConvertImageDepth(depth))
        return ReportOutOfMemory();
    RecordUndo(UndoOp::Depth);
    FillLayerTree();
    RefreshPaletteBar();
    ShowEdit();
}

// Only a reduction uses the options: going from 24 to 4 enables both edits, from 24 to 8 or from 8
// to 1 just the second.
void ChooseDepth(HWND dialog, int depth) {
    bppTarget = depth;
    const bool reducing = depth < ActiveSlot().slotBpp;
    EnableControls(dialog, {IDC_DEPTH_LOCK}, reducing && depth == 4);
    EnableControls(dialog, {IDC_DEPTH_NEAREST}, reducing);
}

// Each opening puts the options back to their defaults, in the edits and in the shared variables.
// Cancel does not bring earlier values back.
LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    SetEditNumber(dialog, IDC_DEPTH_LOCK, lockHighColors = defaultLockHighColors);
    SetEditNumber(dialog, IDC_DEPTH_NEAREST, nearestRgbValue = defaultNearestRgbValue);
    ChooseDepth(dialog, ActiveSlot().slotBpp);
    SetChecked(dialog, depthButtonBase + bppTarget, true);
    // The first button would be chosen by getting the focus.
    FocusControl(dialog, depthButtonBase + bppTarget);
    // FALSE tells the dialog manager that the focus has been set already; TRUE would let it choose
    // a control itself.
    return FALSE;
}

LRESULT CmdDepthButton(HWND dialog, WORD command, WORD, HWND) {
    ChooseDepth(dialog, command - depthButtonBase);
    return 0;
}

// The variable is a template argument, so one handler serves both options. An empty edit counts as
// 0 and a refused number as the highest.
template <int& value, int highest>
LRESULT CmdOptionEdit(HWND dialog, WORD command, WORD notification, HWND) {
    constexpr NumberRule rule{.range = {0, highest}, .whenEmpty = 0, .whenRefused = highest};
    value = TypedNumber(dialog, command, notification, rule).value_or(value);
    return 0;
}

constexpr CMD rgcmdDepth[] = {
    {IDC_DEPTH_1, CmdDepthButton},
    {IDC_DEPTH_4, CmdDepthButton},
    {IDC_DEPTH_8, CmdDepthButton},
    {IDC_DEPTH_24, CmdDepthButton},
    {IDC_DEPTH_LOCK, CmdOptionEdit<lockHighColors, mostLockedColors>},
    {IDC_DEPTH_NEAREST, CmdOptionEdit<nearestRgbValue, widestNearestRgb>},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::ColorDepth>},
};
constexpr CMDI cmdiDepth{rgcmdDepth};

constexpr MSD rgmsdDepth[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiDepth>},
};
constexpr MSDI msdiDepth{rgmsdDepth};

}  // namespace

void ShowNBitDialog() {
    if (!HasImage())
        return;
    const HelpWatch help;
    const bool accepted = RunDialog<msdiDepth>("IDD_NBIT", frameWindow) == IDOK;
    help.CloseIfAsked();
    if (accepted)
        ChangeImageBpp(bppTarget);
}

LRESULT CmdColorDepth(HWND, WORD command, WORD, HWND) {
    // The menu ids follow one another in the order of `depths`: IDM_DEPTH_1 + 2 gives 8.
    ChangeImageBpp(depths[command - IDM_DEPTH_1]);
    return 0;
}
