#include "libs/dibkit/color_histogram.h"

#include <algorithm>
#include <cstring>
#include <ranges>

namespace {

// ColorKey of four pixels at once, from the three words that hold their twelve bytes: one load for each word, not
// one for each channel.
struct FourKeys {
    uint32_t first, second, third, fourth;

    explicit FourKeys(const uint8_t* bytes) {
        uint32_t words[3];
        std::memcpy(words, bytes, sizeof words);
        const auto [a, b, c] = words;
        first = (a >> 8 & 0xF800) | (a >> 5 & 0x07E0) | (a >> 3 & 0x001F);
        second = (b & 0xF800) | (b << 3 & 0x07E0) | a >> 27;
        third = (c << 8 & 0xF800) | (b >> 26 << 5) | (b >> 19 & 0x001F);
        fourth = (c >> 27 << 11) | (c >> 13 & 0x07E0) | (c >> 11 & 0x001F);
    }
};

}  // namespace

// Counts that cannot overflow need no test at each pixel, and neighbours, which often share a colour, go to tables of
// their own, so that one count need not wait for the last.
void CountPixels(ColorHistogram& histogram, ConstPixelView pixels) {
    constexpr size_t ways = 2;
    std::vector<uint32_t> wide(ways * histogram.size());
    uint32_t* const even = wide.data();
    uint32_t* const odd = even + histogram.size();
    for (int y = 0; y < pixels.height; ++y) {
        const std::span<const Bgr> row = pixels.RowOf<Bgr>(y);
        size_t x = 0;
        for (; x + 4 <= row.size(); x += 4) {
            const FourKeys keys(reinterpret_cast<const uint8_t*>(&row[x]));
            ++even[keys.first];
            ++odd[keys.second];
            ++even[keys.third];
            ++odd[keys.fourth];
        }
        for (; x < row.size(); ++x)
            ++even[ColorKey(row[x])];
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
