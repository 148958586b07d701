#include "bench/bench.h"
#include "common/pixels/depth.h"
#include "common/pixels/gray.h"
#include "common/pixels/transform.h"

namespace {

template <Transform transform>
double TimeTransform() {
    const SparePages spares;
    return BestOfFive([] { Require(static_cast<bool>(TransformDib(BenchPicture(), transform))); });
}

const BenchRow flip("TransformDib, flip", 1.5, TimeTransform<Transform::Flip>);
const BenchRow mirror("TransformDib, mirror", 1.7, TimeTransform<Transform::Mirror>);
const BenchRow quarterTurn("TransformDib, quarter turn", 2.5, TimeTransform<Transform::QuarterTurn>);

const BenchRow reduce("ReduceTo8Bit onto 256 colours", 10, [] {
    const std::vector<RGBQUAD> palette = PopularColors(BenchPicture());
    return BestOfFive([&] { Require(static_cast<bool>(ReduceTo8Bit(BenchPicture(), palette))); });
});

const BenchRow gray("ApplyGray", 1, [] {
    Dib target = BenchPicture().Clone();
    return BestOfFive([&] { ApplyGray(BenchPicture(), target, defaultGrayStrength); });
});

}  // namespace
