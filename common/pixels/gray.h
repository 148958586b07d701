// Turning colours grey.
#pragma once

#include "common/pixels/dib.h"

constexpr int defaultGrayStrength = 8;

// Greys the colour table and, at 24 bits, the pixels. `target` has the size and depth of `source`, and may be it.
void ApplyGray(const Dib& source, Dib& target, int strength);

// Whether a palette bitmap is grey already. ApplyGray would only darken it.
bool HasGrayTable(const LayerHeader& header);
