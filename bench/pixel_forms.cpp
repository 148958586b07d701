/*
 * Times the transforms, the reduction to a palette and the conversion to gray. The transforms and
 * the reduction produce a new bitmap in each run, while the gray row writes to one copy made
 * beforehand.
 */
#include "bench/bench.h"
#include "common/pixels/depth.h"
#include "common/pixels/gray.h"
#include "common/pixels/transform.h"
#include "common/win/files.h"

namespace {

// With the transform as a template argument, each instance is a plain function whose address a
// BenchRow can hold.
template <Transform transform>
double TimeTransform() {
    return BestOfFive([] { Require(static_cast<bool>(TransformDib(BenchPicture(), transform))); });
}

const BenchRow flip("TransformDib, flip", TimeTransform<Transform::Flip>);
const BenchRow mirror("TransformDib, mirror", TimeTransform<Transform::Mirror>);
const BenchRow quarterTurn("TransformDib, quarter turn", TimeTransform<Transform::QuarterTurn>);

const BenchRow reduce("ReduceTo8Bit onto 256 colours", [] {
    const std::vector<RGBQUAD> palette = PopularColors(BenchPicture());
    // For bench/peers.py, which maps the picture onto the same colours.
    FileWriter file("palette.bgra");
    file.Write({reinterpret_cast<const uint8_t*>(palette.data()), palette.size() * sizeof(RGBQUAD)});
    // Closed and checked before the timing, since a palette file cut short would spoil the
    // comparison.
    Require(file.Close());
    return BestOfFive([&] { Require(static_cast<bool>(ReduceTo8Bit(BenchPicture(), palette))); });
});

const BenchRow gray("ApplyGray", [] {
    Dib target = BenchPicture().Clone();
    return BestOfFive([&] { ApplyGray(BenchPicture(), target, defaultGrayStrength); });
});

}  // namespace
