// The colour map: all colours of the active image, among which the roles are given theirs.

#include "app/resources/dialogs/colors.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/colors/palette_picker.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"

namespace {

// Cells of 17 pixels at a pitch of 20 leave gaps of 3. Index 17 is column 1 of row 1, so its
// corner is at 29, 29.
PalettePicker picker{.grid = {.origin = {9, 9}, .cellSize = 17, .pitch = 20, .columns = 16}, .letterPlace = {4, 1}};

// Set before the dialog runs, since its message handlers have no other way to learn the mode.
bool reservedOnly;
std::array<uint8_t, reservedRole + 1> roleIndexes;  // the roles take them at OK
// The colour table as it was when the dialog opened, for Undo and Cancel.
std::vector<RGBQUAD> colorsBackup;
// True while the table holds edits that can be taken back, which is also when the Undo button is
// enabled.
bool colorMapModified;

// These two are for a 24-bit image, whose colours, unlike the indexes, change at once.
COLORREF GetRoleColor() {
    return colorMapRole == reservedRole ? reservedRgb : ActiveSlot().slotColorRgb[colorMapRole];
}

void SetRoleColor(COLORREF color) {
    (colorMapRole == reservedRole ? reservedRgb : ActiveSlot().slotColorRgb[colorMapRole]) = color;
}

void DrawColorMapInfo(HWND dialog) {
    // The cell under the cursor goes before the role's own, so the texts fall back to the chosen
    // cell when the cursor leaves the grid.
    const int cell = picker.hovered.value_or(roleIndexes[colorMapRole]);
    ShowCellChannels(dialog, cell);
    if (ActiveSlot().IsTrueColor()) {
        const Bgr color = ToBgr(GetRoleColor());
        SetControlText(dialog, IDC_CELL_PIXELS,
                       Format("Current color = Red=%d, Gree=%d, Blue=%d", color.red, color.green, color.blue));
    } else {
        SetControlText(dialog, IDC_CELL_INDEX, Format("Index=%d", cell));
        SetControlText(dialog, IDC_CELL_PIXELS, Format("Pixels in image=%d", picker.colorHistogram[cell]));
    }
}

void ShowChange(HWND dialog) {
    RedrawPicker(dialog, picker);
    DrawColorMapInfo(dialog);
    EnableControls(dialog, {IDC_COLORMAP_UNDO}, colorMapModified);
}

// Each edit has recorded a step, so taking them back needs one too.
void RestoreColors() {
    // Testing the flag also clears it, so a Cancel after Undo finds nothing to restore and records
    // no second step.
    if (!std::exchange(colorMapModified, false))
        return;
    std::ranges::copy(colorsBackup, ActiveSlot().Colors().begin());
    RecordNewColorTable();
}

LRESULT MsgColorMapInit(HWND dialog, UINT, WPARAM, LPARAM) {
    Slot& slot = ActiveSlot();
    // The role buttons have consecutive ids in the order of ColorRole; CmdRole relies on this too
    // when it turns an id back into a role.
    SetChecked(dialog, IDC_COLORMAP_PEN + colorMapRole, true);
    EnableControls(dialog, {IDC_COLORMAP_PEN, IDC_COLORMAP_BRUSH, IDC_COLORMAP_TRANSPARENT}, !reservedOnly);
    EnableControls(dialog, {IDC_COLORMAP_OPTIMIZED, IDC_COLORMAP_SPECTRUM, IDC_COLORMAP_CUSTOM}, slot.IsTrueColor());

    picker.hovered.reset();
    // Pixels of a 24-bit image hold no indexes to count, so its histogram stays zero and every
    // cell is outlined as unused.
    picker.colorHistogram =
        slot.IsTrueColor() ? ColorHistogram{} : CountColorIndexes(ActiveLayer().layerBits(), statusProgress);
    colorsBackup.assign(slot.Colors().begin(), slot.Colors().end());
    colorMapModified = false;
    // The reserved index belongs to no image and may come from one with more colours: 200 does not
    // exist among 16 colours and becomes 0.
    if (reservedIndex > slot.HighestIndex())
        reservedIndex = 0;
    std::ranges::copy(slot.slotColorIndex, roleIndexes.begin());
    // The slot has no place for the reserved role, so its index is added separately as the last
    // entry.
    roleIndexes[reservedRole] = reservedIndex;
    // Comes last because it reads the role indexes, the histogram and the modified flag set above.
    ShowChange(dialog);
    return TRUE;
}

LRESULT MsgColorMapPaint(HWND dialog, UINT, WPARAM, LPARAM) {
    PaintPicker(dialog, picker, {sysColors.highlight, sysColors.highlight}, roleIndexes[colorMapRole],
                roleLetters[colorMapRole]);
    return TRUE;
}

LRESULT MsgColorMapHover(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    if (HoverPicker(dialog, picker, message, lparam))
        DrawColorMapInfo(dialog);
    return 0;
}

LRESULT MsgColorMapLButtonUp(HWND dialog, UINT, WPARAM, LPARAM lparam) {
    const std::optional<int> cell = PickedCell(picker, lparam);
    if (!cell)
        return 0;
    // Only the dialog's copy changes here; the slot's indexes wait for CmdDone.
    roleIndexes[colorMapRole] = static_cast<uint8_t>(*cell);
    if (ActiveSlot().IsTrueColor())
        SetRoleColor(ToColorRef(ActiveSlot().Colors()[*cell]));
    ShowChange(dialog);
    return 0;
}

LRESULT MsgColorMapDoubleClick(HWND dialog, UINT, WPARAM, LPARAM lparam) {
    const std::optional<int> cell = PickedCell(picker, lparam);
    // A 24-bit image is kept out because EditPaletteEntry would edit the role's RGB colour there
    // instead of this cell. The first click of the pair has already given the cell to the current
    // role.
    if (cell && !ActiveSlot().IsTrueColor() && EditPaletteEntry(dialog, *cell)) {
        colorMapModified = true;
        ShowChange(dialog);
    }
    return 0;
}

LRESULT CmdRole(HWND dialog, WORD command, WORD, HWND) {
    colorMapRole = static_cast<ColorRole>(command - IDC_COLORMAP_PEN);
    // The palette role is never the reserved one, so it keeps its last value while the reserved
    // colour is being chosen.
    if (colorMapRole != reservedRole)
        paletteRole = colorMapRole;
    ShowChange(dialog);
    return 0;
}

LRESULT CmdPalette(HWND dialog, WORD command, WORD, HWND) {
    // Both buttons are enabled only for a 24-bit image, whose pixels hold their own colours and do
    // not depend on the table that is replaced here.
    RebuildDisplayPalette(command == IDC_COLORMAP_SPECTRUM ? PaletteMode::Spectrum : PaletteMode::Popular);
    ShowChange(dialog);
    return 0;
}

LRESULT CmdCustomColor(HWND dialog, WORD, WORD, HWND) {
    // A cancelled box gives the same colour back, so it can be stored without a check.
    SetRoleColor(ChooseColorKeep(dialog, GetRoleColor()));
    ShowChange(dialog);
    return 0;
}

LRESULT CmdUndoColors(HWND dialog, WORD, WORD, HWND) {
    RestoreColors();
    // ShowChange is about to disable the Undo button. The focus moves away first, as a disabled
    // control that holds it would leave the dialog deaf to the keyboard.
    FocusControl(dialog, IDOK);
    ShowChange(dialog);
    return 0;
}

LRESULT CmdDone(HWND dialog, WORD command, WORD, HWND) {
    if (reservedOnly || command == IDOK)
        reservedIndex = roleIndexes[reservedRole];
    // The reserved role comes after all others, so its number is also the count of the roles that
    // the slot keeps: the copy stops just before the reserved entry.
    if (!reservedOnly && command == IDOK)
        std::copy_n(roleIndexes.begin(), reservedRole, ActiveSlot().slotColorIndex.begin());
    if (!reservedOnly && command == IDCANCEL)
        RestoreColors();
    CloseHelp();
    EndDialog(dialog, command);
    return 0;
}

constexpr CMD rgcmdColorMap[] = {
    {{IDOK, IDCANCEL}, CmdDone},
    {{IDC_COLORMAP_PEN, IDC_COLORMAP_RESERVED}, CmdRole},
    {IDC_COLORMAP_OPTIMIZED, CmdPalette},
    {IDC_COLORMAP_SPECTRUM, CmdPalette},
    {IDC_COLORMAP_CUSTOM, CmdCustomColor},
    {IDC_COLORMAP_UNDO, CmdUndoColors},
    {IDHELP, CmdShowHelp<HelpTopic::ColorMap>},
};
constexpr CMDI cmdiColorMap{rgcmdColorMap};

constexpr MSD rgmsdColorMap[] = {
    {WM_INITDIALOG, MsgColorMapInit},
    {WM_COMMAND, MsgCommand<cmdiColorMap>},
    {WM_PAINT, MsgColorMapPaint},
    {WM_MOUSEMOVE, MsgColorMapHover},
    {WM_MOUSELEAVE, MsgColorMapHover},
    {WM_LBUTTONUP, MsgColorMapLButtonUp},
    {WM_LBUTTONDBLCLK, MsgColorMapDoubleClick},
};
constexpr MSDI msdiColorMap{rgmsdColorMap};

}  // namespace

bool ShowColorMapDialog(HWND owner, ColorMapMode mode) {
    if (!HasImage())
        return false;
    reservedOnly = mode == ColorMapMode::ReservedOnly;
    if (reservedOnly)
        colorMapRole = reservedRole;
    const bool confirmed = RunDialog<msdiColorMap>("COLORDLG", owner) == IDOK;
    // Done after Cancel as well, since colours may have been edited and restored while the dialog
    // was open.
    ShowRoleColor();
    RepaintImage(activeSlot);
    return confirmed;
}

LRESULT CmdColorMap(HWND owner, WORD, WORD, HWND) {
    ShowColorMapDialog(owner, ColorMapMode::Roles);
    return 0;
}
