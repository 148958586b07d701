// Changes to the colours of the active image, or of the selection that floats on it. Each shows what it has done.
#pragma once

#include "app/shell/colors/color_roles.h"
#include "common/pixels/color_pixels.h"

// The floating selection, or without one the active layer.
Picture& EditedPicture();

// Records no step.
void ShiftImageColors(ColorShift shift);

// Takes up a change to the main layer's colour table, of which no step is recorded.
void ShowNewColorTable();
// The same with a step.
void RecordNewColorTable();

// Writes `value` into the mask over every pixel of a colour; at 24 bits, also where no channel is further from it than
// the tolerance. On the floating selection 1 makes those pixels transparent. On a layer the step is recorded.
void FillMaskByColor(ImageColor color, int tolerance, uint8_t value);
