/*
 * Times resizing, rotating and counting colours. The first two copy the picture into a layer
 * before the clock starts, but each run allocates and releases its own result, so that cost is in
 * the time.
 */
#include "app/imageops/geometry/resize.h"
#include "app/imageops/palette/color_count.h"
#include "bench/bench.h"
#include "common/pixels/deform.h"

namespace {

// Each side grows by half, so 12 million pixels become 27 million.
const BenchRow resize("resizing pixels and mask to 6000 x 4500", [] {
    const Picture layer = Picture::From(BenchPicture().Clone());
    return BestOfFive([&] { Require(static_cast<bool>(ResizePicture(layer, {6000, 4500}))); });
});

const BenchRow rotate("rotating a layer by 30 degrees", [] {
    const Picture layer = Picture::From(BenchPicture().Clone());
    return BestOfFive(
        [&] { Require(static_cast<bool>(DeformPixels(layer, MaskKind::Layer, Deformation::Rotate, 30))); });
});

const BenchRow count("counting the colours in use",
                     [] { return BestOfFive([] { Require(CountUsedColours(BenchPicture().Pixels()) > 0); }); });

}  // namespace
