// Between colour tables and logical palettes.
#pragma once

#include <span>
#include <vector>

#include "common/win/guards.h"

// Takes 1 to 256 colours; null when the palette cannot be made.
GdiObject<HPALETTE> MakePalette(std::span<const RGBQUAD> colors, BYTE flags = PC_NOCOLLAPSE);

// The first 256 entries at most; none for null.
std::vector<RGBQUAD> PaletteColors(HPALETTE palette);
