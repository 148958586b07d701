/*
 * Checks both ways in which ReduceTo8Bit finds its colors: up to 255 distinct ones are listed as
 * they are, and from 256 on each pixel takes the nearest color of the given palette.
 */
#include "common/pixels/depth.h"

#include <numeric>

#include "tests/support/pictures.h"

namespace {

Dib Blues(int count) {
    std::vector<int> row(count);
    std::iota(row.begin(), row.end(), 0);
    return DibOf(24, {row});
}

const RGBQUAD blackAndBlue[] = {ToQuad(RGB(0, 0, 0)), ToQuad(RGB(0, 0, 200))};

TEST(ReduceTo8Bit, ListsFewColorsAsTheyOccurFromTheBottomLeft) {
    // The bottom row comes first: 0xFF0000 gets 0 and 0x112234 gets 1. Then the top row adds 2 and
    // 3.
    const Dib reduced = ReduceTo8Bit(DibOf(24, {{0x000000, 0x112233, 0xFF0000}, {0xFF0000, 0x112234, 0xFF0000}}), {});
    EXPECT_EQ(RowsOf(reduced.Pixels()), (Rows{{2, 3, 0}, {0, 1, 0}}));
    EXPECT_EQ(ToColorRef(reduced.header.colors[1]), RGB(0x11, 0x22, 0x34));
    EXPECT_EQ(reduced.header.biClrUsed, 256u);
}

TEST(ReduceTo8Bit, TakesThePaletteFromThe256thColorOn) {
    EXPECT_TRUE(PixelsMatch(ShownColors(ReduceTo8Bit(Blues(255), blackAndBlue)).Pixels(), Blues(255).Pixels()));

    std::vector<int> nearest(256, 200);
    // Blues 0 to 100 go to black, as 100 is equally far from 0 and 200 and the first entry wins.
    std::fill_n(nearest.begin(), 101, 0);
    EXPECT_EQ(RowsOf(ShownColors(ReduceTo8Bit(Blues(256), blackAndBlue)).Pixels()), Rows{nearest});
}

}  // namespace
