/*
 * Times a four-neighbour fill from the middle of a one-colour image, at (2000, 1500) for the 4000
 * x 3000 picture. The image is painted gray again before each run, untimed, because the run before
 * has recoloured it.
 */
#include "bench/bench.h"
#include "common/win/header_block.h"
#include "libs/dibkit/dibkit.h"

namespace {

double FloodFill() {
    Dib flat = Dib::Like(BenchPicture().header, BenchPicture().Extent());
    Require(static_cast<bool>(flat));
    const auto [width, height] = flat.Extent();
    return BestOfFive(
        [&] {
            Require(FillCurImage(HeaderBlock(flat.header), flat.bits.data(), nullptr, width / 2, height / 2, 0,
                                 RGB(200, 100, 50), FillStyle::FourNeighbours, FALSE) == FillResult::Filled);
        },
        [&] { FillPixels(flat.Pixels(), Gray(128)); });
}

const BenchRow floodFill("flood fill of a flat image", FloodFill);

}  // namespace
