/*
 * Runs the dialog that sets which sides of a rectangle are drawn, their colours and its hardness
 * side. The handlers write straight into the shared settings, so there is nothing to collect when
 * it closes. Each colour command ends in ShowColors, which rebuilds the texts and button states
 * from those settings.
 */
#include "app/paint/tools/rectangle_dialog.h"

#include "app/paint/brush/objects.h"
#include "app/resources/dialogs/paint.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"

namespace {

std::string ColorText(ImageColor color) {
    if (!ActiveSlot().IsTrueColor())
        return Format("%d", color.index);
    return Format("R=%d, G=%d, B=%d", GetRValue(color.rgb), GetGValue(color.rgb), GetBValue(color.rgb));
}

// While the brush colour is in use, each side's text shows that colour instead of its own, and the
// colour buttons are greyed. They are greyed without an image too.
void ShowColors(HWND dialog) {
    for (int side = 0; side < frameSideCount; ++side)
        SetControlText(dialog, IDC_RECT_TEXT_LEFT + side,
                       ColorText(rectUseBrushColor ? RoleColor(brushRole) : edgeColors[side]));
    EnableControls(
        dialog,
        {IDC_RECT_COLOR_LEFT, IDC_RECT_COLOR_RIGHT, IDC_RECT_COLOR_UP, IDC_RECT_COLOR_BOTTOM, IDC_RECT_COLOR_ALL},
        !rectUseBrushColor && HasImage());
}

LRESULT MsgRectPropsInit(HWND dialog, UINT, WPARAM, LPARAM) {
    for (int side = 0; side < frameSideCount; ++side)
        SetChecked(dialog, IDC_RECT_DRAW_LEFT + side, rectSides[side]);
    SetChecked(dialog, IDC_RECT_USE_BRUSH_COLOR, rectUseBrushColor);
    // The radio buttons' ids must follow the order of HardnessSide, as CmdHardnessSide turns the
    // id back into the value by subtraction.
    SetChecked(dialog, IDC_RECT_HARDNESS_MIDDLE + static_cast<int>(rectHardnessSide), true);
    ShowColors(dialog);
    return TRUE;
}

LRESULT CmdDrawSide(HWND dialog, WORD command, WORD, HWND) {
    // The id's distance from the left side's is the index, so IDC_RECT_DRAW_LEFT itself gives 0.
    // The ids must keep the order of rectSides.
    rectSides[command - IDC_RECT_DRAW_LEFT] = IsChecked(dialog, command);
    return 0;
}

LRESULT CmdSideColor(HWND dialog, WORD command, WORD, HWND) {
    ChooseImageColor(dialog, edgeColors[command - IDC_RECT_COLOR_LEFT]);
    ShowColors(dialog);
    return 0;
}

LRESULT CmdAllColors(HWND dialog, WORD, WORD, HWND) {
    // The left side's entry holds the choice, which is then copied to the others.
    ChooseImageColor(dialog, edgeColors[leftSide]);
    SetImageColors(edgeColors, edgeColors[leftSide]);
    ShowColors(dialog);
    return 0;
}

LRESULT CmdUseBrushColor(HWND dialog, WORD command, WORD, HWND) {
    rectUseBrushColor = IsChecked(dialog, command);
    // Overwrites the sides' own colours, so clearing the box later leaves them at the brush colour
    // and does not bring the earlier ones back.
    if (rectUseBrushColor)
        SetImageColors(edgeColors, RoleColor(brushRole));
    ShowColors(dialog);
    return 0;
}

LRESULT CmdHardnessSide(HWND, WORD command, WORD, HWND) {
    rectHardnessSide = static_cast<HardnessSide>(command - IDC_RECT_HARDNESS_MIDDLE);
    return 0;
}

// A pair of ids stands for the whole range between them, so no unrelated control may get a number
// inside it.
constexpr CMD rgcmdRectProps[] = {
    {{IDC_RECT_DRAW_LEFT, IDC_RECT_DRAW_BOTTOM}, CmdDrawSide},
    {{IDC_RECT_COLOR_LEFT, IDC_RECT_COLOR_BOTTOM}, CmdSideColor},
    {IDC_RECT_COLOR_ALL, CmdAllColors},
    {IDC_RECT_USE_BRUSH_COLOR, CmdUseBrushColor},
    {{IDC_RECT_HARDNESS_MIDDLE, IDC_RECT_HARDNESS_IN}, CmdHardnessSide},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::RectangleProperties>},
};
constexpr CMDI cmdiRectProps{rgcmdRectProps};

constexpr MSD rgmsdRectProps[] = {
    {WM_INITDIALOG, MsgRectPropsInit},
    {WM_COMMAND, MsgCommand<cmdiRectProps>},
};
constexpr MSDI msdiRectProps{rgmsdRectProps};

}  // namespace

void ShowRectanglePropsDialog(HWND owner) {
    RunDialog<msdiRectProps>("IDD_RECTANGLE_PROPERTIS", owner);
}
