#include "common/pixels/pixel_view.h"

#include <cstring>

void CopyPixels(ConstPixelView source, PixelView target) {
    for (int y = 0; y < source.height; ++y)
        std::memcpy(target.At(0, y), source.At(0, y), source.Row(y).size());
}

bool SamePixels(ConstPixelView a, ConstPixelView b) {
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.At(0, y), b.At(0, y), a.Row(y).size()) != 0)
            return false;
    return true;
}

void FillPixels(PixelView target, Bgr color) {
    if (target.bytesPerPixel == 1 || target.height < 1)
        return FillBytes(target, color.blue);
    std::ranges::fill(target.RowOf<Bgr>(0), color);
    for (int y = 1; y < target.height; ++y)
        std::memcpy(target.At(0, y), target.At(0, 0), target.Row(0).size());
}

void FillBytes(PixelView target, uint8_t value) {
    for (int y = 0; y < target.height; ++y)
        std::memset(target.At(0, y), value, target.Row(y).size());
}

void InvertMask(PixelView mask) {
    for (int y = 0; y < mask.height; ++y)
        for (uint8_t& value : mask.Row(y))
            value = value == 0;
}
