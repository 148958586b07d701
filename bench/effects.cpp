/*
 * Times a colour adjustment, two 7 x 7 filters and two blurs. The rows go through TimeEffect,
 * whose effects read the shared picture and write to a separate copy, so all five runs start from
 * the same source pixels.
 */
#include "app/imageops/color/adjustments.h"
#include "app/imageops/effects/blur.h"
#include "app/imageops/effects/convolution.h"
#include "bench/bench.h"
#include "common/pixels/picture.h"

namespace {

// clang-format off
constexpr FilterKernel bluer{{
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 1, 1, 1, 0, 0,
    0, 0, 1, 1, 1, 0, 0,
    0, 0, 1, 1, 1, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0}, 9, 0};

// 45 of the 49 weights are not zero, against 9 in the kernel above, so skipping empty taps gains
// almost nothing here.
constexpr FilterKernel noise{{
     -4,  0, -3,  10,  10,  40,   5,
     -2,  6,  4, -20,  -5, -50,   9,
     -4, -8,  2, -10,   1,  58,   7,
      9, -2,  8,  10,   2,   0,  -5,
     80,  2, 10,   1,  -8,  -3, -50,
    -90, -8,  8,  45, -34,   2,  -5,
      0,  5,  4,  29, -45,  -2,   0}, 8, 0};
// clang-format on

double TimeEffect(const std::function<void(Picture& after)>& effect) {
    // Copied before the clock starts, so the rows leave out the cost of allocating a target.
    Picture after = Picture::From(BenchPicture().Clone());
    Require(static_cast<bool>(after));
    return BestOfFive([&] { effect(after); });
}

double TimeFilter(const FilterKernel& kernel) {
    return TimeEffect(
        [&](Picture& after) { Require(Convolve(BenchPicture().Pixels(), after.Pixels(), after.Mask(), kernel)); });
}

double TimeBlur(int radius) {
    return TimeEffect([=](Picture& after) {
        Require(ApplyDirectionalBlur(BenchPicture().Pixels(), after.Pixels(), after.Mask(), radius,
                                     {.horizontal = true, .vertical = true}));
    });
}

const BenchRow adjustment("colour adjustment or point effect", [] {
    // The tables are made inside the effect, so each timed run includes building them.
    return TimeEffect([](Picture& after) { MapColors(BenchPicture(), after.dib, ColorAdjustTables(20, 40, -10, 5)); });
});

const BenchRow sparseFilter("Convolve7x7, Bluer (9 taps)", [] { return TimeFilter(bluer); });
const BenchRow denseFilter("Convolve7x7, Noise (dense)", [] { return TimeFilter(noise); });
// The two radii are a factor of ten apart, which shows how the time grows with the radius.
const BenchRow narrowBlur("directional blur, radius 50", [] { return TimeBlur(50); });
const BenchRow wideBlur("directional blur, radius 500", [] { return TimeBlur(500); });

}  // namespace
