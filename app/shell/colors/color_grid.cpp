/*
 * Draws the cells of a palette grid and the letter that marks one of them, taking all positions
 * from ColorGrid.
 */
#include "app/shell/colors/color_grid.h"

#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/pixels/color.h"

void DrawColorCells(HDC dc, const ColorGrid& grid, std::span<const RGBQUAD> colors, std::span<const int> counts) {
    for (int index = 0; index < std::ssize(colors); ++index) {
        // Counts may be shorter than the palette or empty; a cell without a count is outlined as
        // unused.
        const bool used = index < std::ssize(counts) && counts[index] > 0;
        // Shrunk by a pixel on each side to leave room for the outline.
        FillArea(dc, grid.Cell(index).Grown(-1), PaletteRelative(ToColorRef(colors[index])));
        OutlineArea(dc, grid.Cell(index), used ? sysColors.highlight : sysColors.darkShadow);
    }
}

void DrawCellLetter(HDC dc, Point place, RGBQUAD color, char letter) {
    constexpr int lightLimit = 200;
    DrawLabel(dc, place, {letter}, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)),
              IsLight(color, lightLimit) ? sysColors.darkShadow : sysColors.highlight);
}
