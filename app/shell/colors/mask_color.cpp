// The mask colour dialog: adds or clears the mask over every pixel of one colour.

#include "app/resources/dialogs/colors.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/colors/palette_picker.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/help.h"
#include "common/pixels/nearest_color.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr Range maskRangeLimits{0, 255};
constexpr COLORREF hoverColor = RGB(255, 0, 0);

// With the inset, cell 0 is a square of 19 pixels at 8, 7. Its hover frame starts a pixel earlier,
// at 7, 6, and is 20 wide, so it covers exactly one pitch.
PalettePicker picker{.grid = {.origin = {7, 6}, .cellSize = 19, .pitch = 20, .columns = 16, .inset = 1},
                     .letterPlace = {4, 2}};
// Empty until a cell is clicked, so the dialog opens without a letter although maskPick still has
// a colour.
std::optional<int> markedCell;

// Kept from one opening to the next.
uint8_t maskFillValue = 1;
bool maskNearest = true;
int maskRange = 3;
ImageColor maskPick;

void PickNearest(COLORREF color) {
    // Both parts are set, so the pick can be used on an image of either kind: the RGB value at 24
    // bits, the nearest table entry otherwise.
    maskPick = {color, NearestIndex(ActiveSlot().Colors(), ToBgr(color))};
}

void PaintSample(HWND dialog) {
    PaintColorSwatch(GetDlgItem(dialog, IDC_MASKCOLOR_SAMPLE), ShownColor(maskPick));
}

LRESULT MsgMaskColorInit(HWND dialog, UINT, WPARAM, LPARAM) {
    if (ActiveSlot().IsTrueColor()) {
        RebuildDisplayPalette();
        // The picker outlives the dialog, so the counts of an indexed image opened earlier have to
        // be cleared.
        picker.colorHistogram = {};
    } else {
        // Counts the same picture that FillMaskByColor will change, which is the selection while
        // one floats.
        picker.colorHistogram = CountColorIndexes(EditedPicture().Pixels(), statusProgress);
    }
    picker.hovered = markedCell = std::nullopt;
    // The index left from the last opening may belong to another colour table, so it is looked up
    // again from the RGB value. For a 24-bit image this has to follow the rebuilding of the table.
    PickNearest(maskPick.rgb);

    SetEditNumber(dialog, IDC_MASKCOLOR_RANGE, maskRange);
    SetChecked(dialog, IDC_MASKCOLOR_NEAREST, maskNearest);
    SetChecked(dialog, maskFillValue ? IDC_MASKCOLOR_ADD : IDC_MASKCOLOR_CLEAR, true);
    CenterWindowOverOwner(dialog, frameWindow);
    return TRUE;
}

LRESULT MsgMaskColorPaint(HWND dialog, UINT, WPARAM, LPARAM) {
    PaintPicker(dialog, picker, {hoverColor}, markedCell, 'M');
    PaintSample(dialog);
    return TRUE;
}

LRESULT MsgMaskColorHover(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    // Nothing is hovered once the cursor has left the grid, and the texts then keep the values of
    // the last cell.
    if (!HoverPicker(dialog, picker, message, lparam) || !picker.hovered)
        return 0;
    const int cell = *picker.hovered;
    ShowCellChannels(dialog, cell);
    SetControlText(dialog, IDC_CELL_INDEX, Format("Index=%d", cell));
    SetControlText(dialog, IDC_CELL_PIXELS,
                   ActiveSlot().IsTrueColor() ? "UNKNOWN" : Format("Pixel in image=%d", picker.colorHistogram[cell]));
    return 0;
}

LRESULT MsgMaskColorLButtonUp(HWND dialog, UINT, WPARAM, LPARAM lparam) {
    if (const std::optional<int> cell = PickedCell(picker, lparam)) {
        maskPick = {ToColorRef(ActiveSlot().Colors()[*cell]), static_cast<uint8_t>(*cell)};
        markedCell = cell;
        RedrawPicker(dialog, picker);
    }
    return 0;
}

LRESULT CmdCustomColor(HWND dialog, WORD, WORD, HWND) {
    // An unchanged colour skips the search. Where two entries hold the same colour, a search could
    // replace the index of the clicked cell with that of its twin.
    if (const COLORREF color = ChooseColorKeep(dialog, maskPick.rgb); color != maskPick.rgb)
        PickNearest(color);
    PaintSample(dialog);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    const std::optional<int> range =
        ControlText(dialog, IDC_MASKCOLOR_RANGE).empty() ? 0 : EditNumber(dialog, IDC_MASKCOLOR_RANGE);
    if (!range || !maskRangeLimits.Contains(*range)) {
        ShowError(dialog, "You must specify nearest Mask matches in range from 1 to 256");
        FocusControl(dialog, IDC_MASKCOLOR_RANGE);
        return 0;
    }
    // The settings are stored only after the range has passed the check, so a refused entry does
    // not show up at the next opening.
    maskRange = *range;
    maskNearest = IsChecked(dialog, IDC_MASKCOLOR_NEAREST);
    // The fill value is 0 with the Clear button checked and 1 otherwise.
    maskFillValue = !IsChecked(dialog, IDC_MASKCOLOR_CLEAR);
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdMaskColor[] = {
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
    {IDC_MASKCOLOR_CUSTOM, CmdCustomColor},
    {IDHELP, CmdShowHelp<HelpTopic::ColorMask>},
};
constexpr CMDI cmdiMaskColor{rgcmdMaskColor};

constexpr MSD rgmsdMaskColor[] = {
    {WM_INITDIALOG, MsgMaskColorInit}, {WM_COMMAND, MsgCommand<cmdiMaskColor>}, {WM_PAINT, MsgMaskColorPaint},
    {WM_MOUSEMOVE, MsgMaskColorHover}, {WM_MOUSELEAVE, MsgMaskColorHover},      {WM_LBUTTONUP, MsgMaskColorLButtonUp},
};
constexpr MSDI msdiMaskColor{rgmsdMaskColor};

}  // namespace

LRESULT CmdColorMask(HWND owner, WORD, WORD, HWND) {
    // Without the nearest option the tolerance is 0 and only the exact colour matches. With 3 on a
    // 24-bit image, a red of 100 takes in 97 to 103, provided that green and blue are as close.
    if (HasImage() && RunDialog<msdiMaskColor>("LOCKDLG", owner) == IDOK)
        FillMaskByColor(maskPick, maskNearest ? maskRange : 0, maskFillValue);
    return 0;
}
