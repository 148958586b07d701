/*
 * Times painting a whole view at the smallest, the actual and the largest zoom, and reports the
 * slowest of the three, so a gain at one zoom cannot hide a loss at another.
 */
#include "app/shell/view/painter.h"
#include "bench/bench.h"
#include "bench/bench_image.h"
#include "common/pixels/view_geometry.h"

namespace {

constexpr Rect screen{0, 0, 1920, 1080};

const BenchRow view("painting a 1920 x 1080 view, worst zoom", [] {
    BenchImage image;
    // Like a window's surface, which has 32 bits a pixel.
    const LayerHeader header = *LayerHeader::For(screen.width, screen.height, 32);
    const GdiObject<HBITMAP> surface(CreateDIBSection(nullptr, header.Info(), DIB_RGB_COLORS, nullptr, nullptr, 0));
    Require(surface != nullptr);
    const BitmapDC dc(surface.get());

    Slot& slot = ActiveSlot();
    double worst = 0;
    for (int zoom : {smallestZoom, actualSizeZoom, largestZoom}) {
        // The viewport is fitted anew for each zoom, outside the timed work.
        slot.view = FitViewport(slot.slotSize(), zoom, screen, {});
        worst = std::max(worst, BestOfFive([&] { PaintViewPixels(dc, slot, screen); }));
    }
    return worst;
});

}  // namespace
