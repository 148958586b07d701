// A run of palette entries that brightens from one colour to another.
#pragma once

#include <span>

#include "common/pixels/color.h"

// The first entry is one step beyond `from`, and none passes `to`. A channel that is lower in `to` stays as in `from`.
void CreatePaletteGradient(std::span<RGBQUAD> entries, Bgr from, Bgr to);
