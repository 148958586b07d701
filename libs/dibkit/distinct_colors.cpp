// A palette of the colours of a 24-bit image, told apart by the smallest tolerance that leaves fewer than 256.

#include "common/win/palettes.h"
#include "libs/dibkit/bitmap.h"

namespace {

// In the order in which they first occur; the search gives up at 256.
std::vector<RGBQUAD> DistinctColors(ConstPixelView pixels, int tolerance, const ProgressRun& run) {
    std::vector<RGBQUAD> colors;
    for (int y = 0; y < pixels.height; ++y) {
        run.Step();
        for (Bgr pixel : pixels.RowOf<Bgr>(y)) {
            const RGBQUAD color = ToQuad(pixel);
            if (std::ranges::all_of(colors, [=](RGBQUAD known) { return ChannelDistance(known, color) > tolerance; }))
                colors.push_back(color);
            if (colors.size() == maxColors)
                return colors;
        }
    }
    return colors;
}

}  // namespace

HPALETTE WINAPI CreateTriplePalette(HGLOBAL block, const uint8_t* bits, ProgressBegin begin, ProgressStep step,
                                    ProgressEnd end) {
    const LockedHeader header(block);
    const ConstPixelView pixels = CheckedView(header.get(), bits, 24);
    if (!pixels)
        return nullptr;

    for (int tolerance = 0;; ++tolerance) {
        // Each try starts the bar afresh, and only the last one ends it.
        std::vector<RGBQUAD> colors = DistinctColors(pixels, tolerance, ProgressRun({begin, step}, pixels.height));
        StoreColors(*header, colors);
        if (colors.size() < maxColors) {
            if (end)
                end();
            colors.resize(maxColors);
            return MakePalette(colors).release();
        }
    }
}
