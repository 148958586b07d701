/*
 * Counts one-byte indexes by the histogram entries that are not zero, and 24-bit colours by
 * setting one bit for each colour met in a 2 MB table and adding up the bits.
 */
#include "app/imageops/palette/color_count.h"

#include <bit>

#include "common/pixels/color_pixels.h"
#include "common/pixels/page_buffer.h"

int CountUsedIndexes(ConstPixelView pixels, Progress progress) {
    const ColorHistogram counts = CountColorIndexes(pixels, progress);
    return static_cast<int>(std::ssize(counts) - std::ranges::count(counts, 0));
}

int CountUsedColours(ConstPixelView pixels, const std::function<bool()>& cancelled) {
    constexpr int allColors = 1 << 24, wordBits = 32;
    PageBuffer oneBitEach = PageBuffer::Allocate(allColors / 8);
    if (!oneBitEach)
        return 0;

    const std::span<uint32_t> seen = oneBitEach.As<uint32_t>();
    for (int y = 0; y < pixels.height; ++y) {
        for (Bgr color : pixels.RowOf<Bgr>(y)) {
            // Blue 1, green 2 and red 0 give key 513, which is bit 1 of word 16.
            const uint32_t key = color.blue | color.green << 8 | color.red << 16;
            seen[key / wordBits] |= 1u << key % wordBits;
        }
        if (cancelled && cancelled())
            break;
    }

    int count = 0;
    for (uint32_t word : seen)
        count += std::popcount(word);
    return count;
}
