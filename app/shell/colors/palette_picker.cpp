/*
 * Paints the active image's palette as a grid and turns mouse messages into cells. A dialog keeps
 * its own PalettePicker and passes it in: HoverPicker updates the hovered cell and invalidates the
 * frames, and PaintPicker draws them at the next WM_PAINT. Colours and cell count are read from
 * the active slot on every call, so a changed table needs only RedrawPicker.
 */
#include "app/shell/colors/palette_picker.h"

#include "app/resources/dialogs/colors.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/painting.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// A pitch square from a pixel before the cell.
Rect HoverFrame(const ColorGrid& grid, int cell) {
    return Rect::At(grid.Cell(cell).Origin() - Point{1, 1}, {grid.pitch, grid.pitch});
}

void Invalidate(HWND dialog, Rect area, bool erase) {
    const RECT rect = ToRECT(area);
    InvalidateRect(dialog, &rect, erase);
}

}  // namespace

void PaintPicker(HWND dialog, const PalettePicker& picker, std::initializer_list<COLORREF> frameColors,
                 std::optional<int> marked, char letter) {
    const PaintDC dc(dialog);
    const SelectedPalette palette(dc, ActiveSlot().layerPalette.get());
    const std::span<const RGBQUAD> colors = ActiveSlot().Colors();
    DrawColorCells(dc, picker.grid, colors, picker.colorHistogram);
    if (marked)
        DrawCellLetter(dc, picker.grid.Corner(*marked) + picker.letterPlace, colors[*marked], letter);
    if (picker.hovered)
        for (int line = 0; COLORREF color : frameColors)
            OutlineArea(dc, HoverFrame(picker.grid, *picker.hovered).Grown(-line++), color);
}

std::optional<int> PickedCell(const PalettePicker& picker, LPARAM lparam) {
    return picker.grid.CellAt(MousePoint(lparam), ColorCount(ActiveSlot().slotBpp));
}

bool HoverPicker(HWND dialog, PalettePicker& picker, UINT message, LPARAM lparam) {
    // WM_MOUSELEAVE carries no position, so its parameter is not read and no cell is hovered.
    const std::optional<int> cell = message == WM_MOUSEMOVE ? PickedCell(picker, lparam) : std::nullopt;
    if (cell == picker.hovered)
        return false;
    // Both the old and the new frame are invalidated. The background is erased because the frame
    // also runs through the gaps, which no cell paints over.
    for (std::optional<int> changed : {std::exchange(picker.hovered, cell), cell})
        if (changed)
            Invalidate(dialog, HoverFrame(picker.grid, *changed), true);
    // Windows reports a leave only once per request. After it no cell is hovered, so coming back
    // to a cell counts as a change and asks again.
    if (cell)
        RequestMouseLeave(dialog);
    return true;
}

void RedrawPicker(HWND dialog, const PalettePicker& picker) {
    // The last index ends its row, so these two cells span the whole grid. The cells cover their
    // old content themselves, and leaving out the erase avoids flicker.
    Invalidate(dialog, Union(picker.grid.Cell(0), picker.grid.Cell(ActiveSlot().HighestIndex())), false);
}

void ShowCellChannels(HWND dialog, int index) {
    const RGBQUAD color = ActiveSlot().Colors()[index];
    SetControlText(dialog, IDC_CELL_RED, Format("Red=%d", color.rgbRed));
    SetControlText(dialog, IDC_CELL_GREEN, Format("Green=%d", color.rgbGreen));
    SetControlText(dialog, IDC_CELL_BLUE, Format("Blue=%d", color.rgbBlue));
}
