#include "common/pixels/color_match.h"

#include <cstdlib>

namespace {

bool Matches(uint8_t index, Bgr color, int) {
    return index == color.blue;
}

bool Matches(Bgr pixel, Bgr color, int tolerance) {
    return std::abs(pixel.blue - color.blue) <= tolerance && std::abs(pixel.green - color.green) <= tolerance &&
           std::abs(pixel.red - color.red) <= tolerance;
}

}  // namespace

void MaskMatchingPixels(ConstPixelView pixels, PixelView mask, Bgr color, int tolerance, uint8_t value) {
    WithPixelType(pixels, [&]<typename Pixel>(Pixel) {
        for (int y = 0; y < pixels.height; ++y) {
            const auto row = pixels.RowOf<Pixel>(y);
            const std::span<uint8_t> marks = mask.Row(y);
            for (int x = 0; x < pixels.width; ++x)
                if (Matches(row[x], color, tolerance))
                    marks[x] = value;
        }
    });
}
