// The pixel work of the colour and mask commands.
#pragma once

#include <array>

#include "common/pixels/pixel_view.h"
#include "common/pixels/progress.h"

// How many pixels have each index.
using ColorHistogram = std::array<int, 256>;

// `pixels` has one byte a pixel.
ColorHistogram CountColorIndexes(ConstPixelView pixels, Progress progress = {});

// The highest index that occurs in pixels of one byte each.
uint8_t HighestIndex(ConstPixelView indexes);

enum class ColorShift { Previous = -1, Next = 1 };

// Moves every byte of the unmasked pixels on by one, round and round from 0 to `highest`, which is one less than a
// power of two. An empty mask view masks nothing.
void ShiftPixels(PixelView pixels, MaskView mask, ColorShift shift, uint8_t highest, Progress progress = {});
