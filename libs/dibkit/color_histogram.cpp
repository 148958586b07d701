#include "libs/dibkit/color_histogram.h"

#include <algorithm>
#include <ranges>

// Counts that cannot overflow need no test at each pixel, and neighbours, which often share a colour, go to tables of
// their own, so that one count need not wait for the last.
void CountPixels(ColorHistogram& histogram, ConstPixelView pixels) {
    constexpr size_t ways = 2;
    std::vector<uint32_t> wide(ways * histogram.size());
    for (int y = 0; y < pixels.height; ++y) {
        const std::span<const Bgr> row = pixels.RowOf<Bgr>(y);
        size_t x = 0;
        for (; x + ways <= row.size(); x += ways)
            for (size_t way = 0; way < ways; ++way)
                ++wide[way * histogram.size() + ColorKey(row[x + way])];
        for (; x < row.size(); ++x)
            ++wide[ColorKey(row[x])];
    }
    for (size_t i = 0; i < histogram.size(); ++i) {
        uint64_t count = histogram[i];
        for (size_t way = 0; way < ways; ++way)
            count += wide[way * histogram.size() + i];
        histogram[i] = static_cast<uint16_t>(std::min<uint64_t>(count, UINT16_MAX));
    }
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
