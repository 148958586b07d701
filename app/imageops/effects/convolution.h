// Convolution of 24-bit pixels with a 7 x 7 kernel.
#pragma once

#include <array>

#include "common/pixels/pixel_view.h"

constexpr int kernelReach = 3, kernelSide = 2 * kernelReach + 1;

// Laid out as in a filter file. The first row of weights is for the lowest of the seven pixel rows.
struct FilterKernel {
    std::array<int32_t, kernelSide * kernelSide> weights;
    int32_t divisor, bias;
};

// Samples outside the picture count as 0, and sums wrap around in 32 bits. Masked pixels are not written, and none at
// all is with a divisor below 1; the mask may be null. False, with `target` untouched, when memory is short.
[[nodiscard]] bool Convolve(ConstPixelView source, PixelView target, MaskView mask, const FilterKernel& kernel);
