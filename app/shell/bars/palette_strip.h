// The PaletteBar's strip of colours: the cells of a palette image, or the spectrum for a 24-bit one. A choice is the
// number of a cell or of a block. Points are in the bar's client area, and everything here needs an open image.
#pragma once

#include <windows.h>

#include <optional>

#include "common/pixels/geometry.h"

void DrawPaletteStrip(HDC dc);

std::optional<int> ChoiceAt(Point point);
// The current role's choice. A colour that is in no block of the spectrum has none.
std::optional<int> RoleChoice();
// Gives the current role this colour.
void SetRoleChoice(int choice);

// These move the strip without redrawing it.
void ScrollPaletteStrip(int cells);
void RewindPaletteStrip();
void ScrollToRoleChoice();
