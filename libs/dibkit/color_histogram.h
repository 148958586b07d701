// Counts colours at a precision of five bits of red, six of green and five of blue, to find the most frequent ones.
#pragma once

#include <array>
#include <vector>

#include "common/pixels/pixel_view.h"

// A count for each colour's key. It stops at its highest value.
using ColorHistogram = std::array<uint16_t, 65536>;

constexpr int ColorKey(Bgr color) {
    return color.red >> 3 << 11 | color.green >> 2 << 5 | color.blue >> 3;
}

inline void CountColor(ColorHistogram& histogram, Bgr color) {
    uint16_t& count = histogram[ColorKey(color)];
    count += count < UINT16_MAX;
}

// The pixels have 24 bits.
void CountPixels(ColorHistogram& histogram, ConstPixelView pixels);

// The most frequent first, and by their keys where the counts are equal. The bits that a key lacks are 0.
std::vector<RGBQUAD> PopularColors(const ColorHistogram& histogram, size_t count);
