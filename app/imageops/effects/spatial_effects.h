// Effects that move or scatter pixels. Each works in place.
#pragma once

#include "common/pixels/pixel_view.h"

// Gives each square, counted from the bottom-left corner, the colour of its centre, or of its first pixel when the
// centre lies outside. For any depth.
void Crystalize(PixelView pixels, MaskView mask, int side);

// How many pixels are drawn for noise of strength 1 to 100 in a bitmap of so many bytes.
int64_t NoiseCount(int64_t imageBytes, int strength);
// Gives random 24-bit pixels, none of them in the top row or the last column, random colours.
void AddNoise(PixelView pixels, MaskView mask, int strength);

// Smears 24-bit pixels to the right: each takes `percent` of what its left neighbour has become.
void Wind(PixelView pixels, int percent);
