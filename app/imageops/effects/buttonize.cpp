// Buttonize: bands along the edges of the layer or the floating selection, painted with the brush of the shapes tool.
#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/preview/effect_target.h"
#include "app/imageops/preview/picture_pane.h"
#include "app/paint/brush/objects.h"
#include "app/paint/brush/tool_settings.h"
#include "app/paint/selection/floating.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/resources/dialogs/borders.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"

namespace {

// Kept from one opening to the next.
HardnessSide buttonizeHardnessSide = HardnessSide::Outer;
// Indexed by side, in the order of the check boxes from IDC_BUTTONIZE_DRAW_LEFT on.
std::array<bool, frameSideCount> buttonizeSides{true, true, true, true};
// While this is off, changes show only in the dialog's own picture and the image is not repainted.
bool buttonizeAutoApply = true;

// These are the live settings of the shapes tool, not a copy, so what the dialog changes here also
// changes the tool.
BrushSettings& BandBrush() {
    return toolSettings[shapeSlot].settings;
}

// The bands are always square, whatever the style of the shapes tool.
void RebuildBandBrushes() {
    // The square style holds only while the masks are built. The tool's own style is back
    // afterwards, which is why ShowButtonizeDialog can still test it at the end.
    const ScopedValue square(BandBrush().style, squareStyle);
    CopyObjectBrushToEdges();
    BuildBrushMask(shapeSlot);
}

void PaintLayerPreviewWnd(HWND dialog) {
    PaintZoomedPicture(GetDlgItem(dialog, IDC_BUTTONIZE_PICTURE), AfterPicture().dib, picturePreviewZoom);
}

void PaintSwatch(HWND dialog, int side) {
    PaintColorSwatch(GetDlgItem(dialog, IDC_BUTTONIZE_SWATCH_LEFT + side), ShownColor(borderColors[side]));
}

// Pixels and mask are both restored from the before-picture first, so the bands of an earlier
// setting do not remain under the new ones. DrawFrameObject is handed the after-picture only while
// a selection floats, and null otherwise.
void ApplyButtonize() {
    Picture& picture = AfterPicture();
    CopyPixels(BeforePicture().Pixels(), picture.Pixels());
    CopyPixels(BeforePicture().Mask(), picture.Mask());
    DrawFrameObject({.box = Rect::Of(picture.Extent()),
                     .hardnessSide = buttonizeHardnessSide,
                     .sides = buttonizeSides,
                     .colors = FrameColors::Border,
                     .clip = true},
                    floatActive() ? &picture : nullptr);
}

// The bands are redrawn even without auto-apply, because the dialog's picture and the final result
// both come from the after-picture.
void ShowChange(HWND dialog) {
    ApplyButtonize();
    PaintLayerPreviewWnd(dialog);
    if (buttonizeAutoApply)
        RepaintImage(activeSlot);
}

// `index` counts in brushValues.
void SetBrushValue(int index, int value) {
    // brushValues holds pointers to members of BrushSettings. Its order must match that of the
    // trackbars and of the edit fields, whose ids are turned into this index. The masks depend on
    // these values and have to be rebuilt before the bands are drawn again.
    BandBrush().*brushValues[index] = value;
    RebuildBandBrushes();
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    SetChecked(dialog, IDC_BUTTONIZE_MIDDLE + static_cast<int>(buttonizeHardnessSide), true);
    for (int side = 0; side < frameSideCount; ++side)
        SetChecked(dialog, IDC_BUTTONIZE_DRAW_LEFT + side, buttonizeSides[side]);
    for (int index = 0; index < std::ssize(brushValues); ++index) {
        SetUpTrackbar(dialog, IDC_BUTTONIZE_SIZE + index, brushValueRange, BandBrush().*brushValues[index]);
        SetEditNumber(dialog, IDC_BUTTONIZE_SIZE_EDIT + index, BandBrush().*brushValues[index]);
    }
    // Erase is left out by taking only the names before it. The list position doubles as the enum
    // value, so the names must stay in enum order.
    const auto allButErase = std::span(brushFunctionNames).first(static_cast<size_t>(BrushFunction::Erase));
    FillCombo(dialog, IDC_BUTTONIZE_FUNCTION, allButErase, static_cast<int>(BandBrush().function));
    SetChecked(dialog, IDC_BUTTONIZE_AUTO_APPLY, buttonizeAutoApply);
    // The masks may still have the tool's own style at this point, so they are rebuilt as squares
    // before the first bands are drawn.
    RebuildBandBrushes();
    ApplyButtonize();
    return TRUE;
}

LRESULT MsgHScroll(HWND dialog, UINT, WPARAM wparam, LPARAM lparam) {
    if (const std::optional<Track> track = FinishedTrack(wparam, lparam)) {
        const int index = track->id - IDC_BUTTONIZE_SIZE;
        SetEditNumber(dialog, IDC_BUTTONIZE_SIZE_EDIT + index, track->position);
        // The value has to be stored before ShowChange, which draws with the masks that
        // SetBrushValue rebuilds.
        SetBrushValue(index, track->position);
        ShowChange(dialog);
    }
    return 0;
}

LRESULT MsgDrawItem(HWND dialog, UINT, WPARAM control, LPARAM) {
    if (control == IDC_BUTTONIZE_PICTURE)
        PaintLayerPreviewWnd(dialog);
    else
        PaintSwatch(dialog, static_cast<int>(control) - IDC_BUTTONIZE_SWATCH_LEFT);
    return TRUE;
}

LRESULT CmdValueEdit(HWND dialog, WORD command, WORD notification, HWND) {
    // An emptied field counts as the lowest value and a refused entry as the highest.
    constexpr NumberRule rule{brushValueRange, brushValueRange.low, brushValueRange.high};
    if (const std::optional<int> value = TypedNumber(dialog, command, notification, rule)) {
        const int index = command - IDC_BUTTONIZE_SIZE_EDIT;
        SetTrackbarPosition(dialog, IDC_BUTTONIZE_SIZE + index, *value);
        SetBrushValue(index, *value);
    }
    return 0;
}

LRESULT CmdFunction(HWND dialog, WORD command, WORD notification, HWND) {
    // Other notifications of the combo box are ignored, as is a box with nothing selected.
    if (const std::optional<int> item = ComboSelection(dialog, command); item && notification == CBN_SELCHANGE) {
        // The function goes to every slot from shapeSlot to the last, not just to the one that
        // paints the bands.
        for (int slot = shapeSlot; slot < toolSlotCount; ++slot)
            toolSettings[slot].settings.function = static_cast<BrushFunction>(*item);
        ShowChange(dialog);
    }
    return 0;
}

LRESULT CmdHardnessSide(HWND dialog, WORD command, WORD, HWND) {
    buttonizeHardnessSide = static_cast<HardnessSide>(command - IDC_BUTTONIZE_MIDDLE);
    ShowChange(dialog);
    return 0;
}

LRESULT CmdDrawSide(HWND dialog, WORD command, WORD, HWND) {
    buttonizeSides[command - IDC_BUTTONIZE_DRAW_LEFT] = IsChecked(dialog, command);
    ShowChange(dialog);
    return 0;
}

LRESULT CmdSideColor(HWND dialog, WORD command, WORD, HWND) {
    const int side = command - IDC_BUTTONIZE_COLOR_LEFT;
    ChooseImageColor(dialog, borderColors[side]);
    PaintSwatch(dialog, side);
    ShowChange(dialog);
    return 0;
}

// One pick for all four sides, even of the colour that the left side has already.
LRESULT CmdAllColors(HWND dialog, WORD, WORD, HWND) {
    const std::optional<ImageColor> color = AskImageColor(dialog, borderColors[leftSide]);
    // Without a pick the four colours stay as they are, and they may well differ from one another.
    if (!color)
        return 0;
    SetImageColors(borderColors, *color);
    for (int side = 0; side < frameSideCount; ++side)
        PaintSwatch(dialog, side);
    ShowChange(dialog);
    return 0;
}

LRESULT CmdZoom(HWND dialog, WORD command, WORD, HWND) {
    // Zoom concerns only the dialog's picture, so the bands are not drawn again.
    StepZoom(picturePreviewZoom, command == IDC_BUTTONIZE_ZOOM_IN);
    PaintLayerPreviewWnd(dialog);
    return 0;
}

LRESULT CmdAutoApply(HWND dialog, WORD command, WORD, HWND) {
    buttonizeAutoApply = IsChecked(dialog, command);
    return 0;
}

// Handlers for a range subtract its first id to get a side, an index or an enum value, so the ids
// within a range must be consecutive and in that order. OK and Cancel share a handler, and
// ShowButtonizeDialog tells them apart by the dialog's result.
constexpr CMD rgcmdButtonize[] = {
    {{IDC_BUTTONIZE_MIDDLE, IDC_BUTTONIZE_INLINE}, CmdHardnessSide},
    {{IDC_BUTTONIZE_DRAW_LEFT, IDC_BUTTONIZE_DRAW_DOWN}, CmdDrawSide},
    {{IDC_BUTTONIZE_ZOOM_IN, IDC_BUTTONIZE_ZOOM_OUT}, CmdZoom},
    {{IDC_BUTTONIZE_COLOR_LEFT, IDC_BUTTONIZE_COLOR_DOWN}, CmdSideColor},
    {IDC_BUTTONIZE_COLOR_ALL, CmdAllColors},
    {{IDC_BUTTONIZE_SIZE_EDIT, IDC_BUTTONIZE_STEP_EDIT}, CmdValueEdit},
    {IDC_BUTTONIZE_FUNCTION, CmdFunction},
    {IDC_BUTTONIZE_AUTO_APPLY, CmdAutoApply},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::Buttonize>},
};
constexpr CMDI cmdiButtonize{rgcmdButtonize};

constexpr MSD rgmsdButtonize[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiButtonize>},
    {WM_HSCROLL, MsgHScroll},
    {WM_DRAWITEM, MsgDrawItem},
};
constexpr MSDI msdiButtonize{rgmsdButtonize};

}  // namespace

LRESULT ShowButtonizeDialog(HWND owner, WORD, WORD, HWND) {
    // When the effect cannot begin, nothing has been set up, so there is nothing to cancel either.
    if (!BeginEffect(EffectScope::SelectionOrLayer))
        return 0;
    const HelpWatch help;
    const bool accepted = RunDialog<msdiButtonize>("IDD_BUTONIZE", owner) == IDOK;
    // The dialog leaves square masks behind. A tool of another style needs its mask built again,
    // whether the dialog was accepted or not.
    if (BandBrush().style != squareStyle)
        BuildBrushMask(shapeSlot);
    // Size, function and the other brush values may have changed even if the dialog was cancelled.
    ShowToolControls();

    if (!accepted) {
        CancelEffect();
        help.CloseIfAsked();
    } else if (floatActive()) {
        // An accepted change to a floating selection is kept without an undo operation being named
        // here, while one to the layer is committed as an edit.
        KeepEffect();
    } else {
        CommitEffect(UndoOp::Edit);
    }
    return 0;
}
