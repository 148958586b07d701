#include "libs/dibkit/color_histogram.h"

#include <ranges>

void CountPixels(ColorHistogram& histogram, ConstPixelView pixels) {
    for (int y = 0; y < pixels.height; ++y)
        for (Bgr color : pixels.RowOf<Bgr>(y))
            CountColor(histogram, color);
}

std::vector<RGBQUAD> PopularColors(const ColorHistogram& histogram, size_t count) {
    const auto rank = [&](int key) { return std::pair(-histogram[key], key); };
    std::vector<int> keys(count);
    std::ranges::partial_sort_copy(std::views::iota(0, static_cast<int>(histogram.size())), keys, {}, rank, rank);

    std::vector<RGBQUAD> colors;
    for (int key : keys)
        colors.push_back(
            {.rgbBlue = LOBYTE(key << 3), .rgbGreen = LOBYTE(key >> 5 << 2), .rgbRed = LOBYTE(key >> 11 << 3)});
    return colors;
}
