/*
 * Times one brush segment together with painting the rectangle it changed into a 32-bit bitmap
 * that stands for the screen.
 */
#include "app/paint/brush/painting.h"
#include "app/shell/view/painter.h"
#include "bench/bench.h"
#include "bench/bench_image.h"

namespace {

const BenchRow penSegment("pen segment of 100 pixels, with repaint", [] {
    BenchImage image;
    const Rect view{0, 0, 1920, 1080};
    ActiveSlot().view = {actualSizeZoom, view, view};
    const GdiObject<HBITMAP> screen(CreateBitmap(view.width, view.height, 1, 32, nullptr));
    const BitmapDC dc(screen.get());
    toolSettings[penSlot].settings = {.size = 100, .opacity = 100, .hardness = 1, .intensity = 100, .step = 1};
    BuildBrushMask(penSlot);
    return BestOfFive([&] {
        // A new stroke for each run, so that it starts at (500, 500) again. The segment goes 100
        // pixels across and 30 down, about 104 in length.
        Stroke stroke{penSlot, {500, 500}};
        const Rect painted = ExtendStroke(stroke, {600, 530});
        Require(!painted.Empty());
        PaintViewPixels(dc, ActiveSlot(), painted);
    });
});

}  // namespace
