// The active image's palette as the colour map and the mask colour dialog show it: a grid with a letter on one cell, a
// frame that follows the cursor, and the values of a cell in the texts below.
#pragma once

#include "app/shell/colors/color_grid.h"
#include "common/pixels/color_pixels.h"

struct PalettePicker {
    ColorGrid grid;
    Point letterPlace;                // from the corner of its cell
    ColorHistogram colorHistogram{};  // all zero for a 24-bit image
    std::optional<int> hovered;
};

// The hovered cell's frame is a pitch square from a pixel before the cell; `frameColors` are those of its one or two
// lines, from the outside in.
void PaintPicker(HWND dialog, const PalettePicker& picker, std::initializer_list<COLORREF> frameColors,
                 std::optional<int> marked, char letter);

// For a mouse message.
std::optional<int> PickedCell(const PalettePicker& picker, LPARAM lparam);

// For WM_MOUSEMOVE and WM_MOUSELEAVE. True when the frame has moved.
bool HoverPicker(HWND dialog, PalettePicker& picker, UINT message, LPARAM lparam);

void RedrawPicker(HWND dialog, const PalettePicker& picker);

// Fills in the red, green and blue texts.
void ShowCellChannels(HWND dialog, int index);
