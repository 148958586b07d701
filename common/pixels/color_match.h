// Masking the pixels of one colour, in a layer or in the floating selection.
#pragma once

#include "common/pixels/pixel_view.h"

// Writes `value` into the mask wherever each channel of a 24-bit pixel is within `tolerance` of the colour's, or a
// one-byte pixel equals the colour's first byte.
void MaskMatchingPixels(ConstPixelView pixels, PixelView mask, Bgr color, int tolerance, uint8_t value);
