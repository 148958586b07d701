#include "app/paint/brush/painting.h"
#include "bench/bench.h"
#include "bench/bench_image.h"

namespace {

const BenchRow penSegment("pen segment, 100 pixels, size 100, step 1", 0.7, [] {
    BenchImage image;
    toolSettings[penSlot].settings = {.size = 100, .opacity = 100, .hardness = 1, .intensity = 100, .step = 1};
    BuildBrushMask(penSlot);
    return BestOfFive([] {
        Stroke stroke{penSlot, {500, 500}};
        Require(!ExtendStroke(stroke, {600, 530}).Empty());
    });
});

}  // namespace
