// Finds the pixels of one colour that a flood fill reaches from its seed. The search changes nothing, so a fill that
// runs out of memory leaves the image as it was.
#pragma once

#include "common/pixels/page_buffer.h"
#include "common/pixels/pixel_view.h"
#include "libs/dibkit/dibkit.h"

// Rows of bits, a bit a pixel, set where the search reached. A bit map keeps the search's own memory small: it costs
// a twenty-fourth of the picture, where a byte a pixel would cost a third.
struct Region {
    PageBuffer map;
    int width = 0;
    int firstRow = 0, lastRow = 0;  // no other row is reached

    static Region Of(Size extent, int seedRow);

    explicit operator bool() const { return static_cast<bool>(map); }

    bool Reached(int y, int x) { return Row(y)[x / wordBits] >> (x % wordBits) & 1; }
    void Mark(int y, Span run);
    // The first column in [x, end) that is reached, or not; `end` when there is none.
    int Find(int y, int x, int end, bool reached);

    // Calls `work(y, run)` for each run of reached pixels.
    void ForEachRun(auto work) {
        for (int y = firstRow; y <= lastRow; ++y)
            for (int x = Find(y, 0, width, true); x < width;) {
                const int end = Find(y, x, width, false);
                work(y, Span{x, end});
                x = Find(y, end, width, true);
            }
    }

private:
    static constexpr int wordBits = 32;
    static int WordsPerRow(int width) { return (width + wordBits - 1) / wordBits; }

    std::span<uint32_t> Row(int y) {
        const size_t words = WordsPerRow(width);
        return map.As<uint32_t>().subspan(y * words, words);
    }
};

// An unknown style reaches the seed alone. Empty when memory is short.
Region FindRegion(ConstPixelView pixels, Point seed, FillStyle style);
