// The directional blur, whose cost does not depend on its radius.
#pragma once

#include "common/pixels/pixel_view.h"

struct BlurDirections {
    bool horizontal, vertical, diagonal;
};

constexpr int MaxBlurRadius(Size size) {
    return std::max(std::min(size.width, size.height) / 4, 1);
}

// Makes each 24-bit pixel the mean of those less than `radius` away in the chosen directions, itself not among them.
// It stands in for those that lie outside the picture or in its first row or column. The outermost and the masked
// pixels are copied. False, with `target` untouched, when memory is short.
[[nodiscard]] bool ApplyDirectionalBlur(ConstPixelView source, PixelView target, MaskView mask, int radius,
                                        BlurDirections directions);
