// Finds the pixels of one colour that a flood fill reaches from its seed. The search changes nothing, so a fill that
// runs out of memory leaves the image as it was.
#pragma once

#include "common/pixels/mask_runs.h"
#include "common/pixels/page_buffer.h"
#include "libs/dibkit/dibkit.h"

struct Region {
    PageBuffer map;  // one byte a pixel, non-zero where reached
    int width = 0;
    int firstRow = 0, lastRow = 0;  // no other row is reached

    explicit operator bool() const { return static_cast<bool>(map); }
    std::span<uint8_t> Row(int y) { return map.Bytes().subspan(y * width, width); }

    // Calls `work(y, run)` for each run of reached pixels.
    void ForEachRun(auto work) {
        for (int y = firstRow; y <= lastRow; ++y)
            for (Span run : MaskedRuns(Row(y)))
                work(y, run);
    }
};

// An unknown style reaches the seed alone. Empty when memory is short.
Region FindRegion(ConstPixelView pixels, Point seed, FillStyle style);
