/*
 * Checks ApplyGray with worked values, on a palette, and against a plain version of its rule. The
 * last test runs each size and strength with AVX2 allowed and forbidden, into another bitmap and
 * in place, and expects the same pixels each time.
 */
#include "common/pixels/gray.h"

#include "common/pixels/cpu.h"
#include "tests/support/pictures.h"

namespace {

TEST(ApplyGray, DarkensTheLargestChannelByItsHue) {
    Dib dib = DibOf(24, {{0xC86432, 0x3264C8, 0x32C864}, {0x646464, 0x006464, 0x00000A}});
    ApplyGray(dib, dib, 8);
    // With strength 8, red 200 loses 2 * 8 and gives 184 (0xB8), blue loses 3 * 8 and gives 176
    // (0xB0), green loses 8 and gives 192 (0xC0). The last pixel, 10 - 24, stops at 0.
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0xB8B8B8, 0xB0B0B0, 0xC0C0C0}, {0x545454, 0x4C4C4C, 0}}));
}

TEST(ApplyGray, ChangesOnlyTheUsedColorsOfAPaletteImage) {
    Dib dib = DibOf(8, {{0, 1}});
    dib.header.biClrUsed = 2;
    dib.header.colors[1] = dib.header.colors[2] = ToQuad(RGB(200, 100, 50));
    ApplyGray(dib, dib, 32);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0, 1}}));
    EXPECT_EQ(ToColorRef(dib.header.colors[1]), RGB(136, 136, 136));
    // Entry 2 lies beyond the two used colors and keeps its value, while entry 1 becomes 200 - 2 *
    // 32 = 136.
    EXPECT_EQ(ToColorRef(dib.header.colors[2]), RGB(200, 100, 50));
}

TEST(ApplyGray, EqualsThePlainRuleOnEitherPathInPlaceOrNot) {
    const auto plain = [](Bgr color, int strength) {
        const int largest = std::max({color.red, color.green, color.blue});
        // The order settles ties: red comes before blue and blue before green.
        const int weight = color.red == largest ? 2 : color.blue == largest ? 3 : 1;
        return Gray(static_cast<uint8_t>(std::max(largest - weight * strength, 0)));
    };
    for (Size size : {Size{1, 1}, {17, 3}, {35, 2}, {67, 5}, {101, 4}})
        for (int strength : {-3, 0, 2, 8, 32, 90, 300}) {
            Dib source = RandomDib(size, 24, strength + 9);
            // Coarse channels make the largest one often shared.
            for (int y = 0; y < size.height && strength % 4 == 0; ++y)
                for (uint8_t& byte : source.Pixels().Row(y))
                    byte &= 0xC0;
            Dib expected = source.Clone();
            for (int y = 0; y < size.height; ++y)
                for (Bgr& color : expected.Pixels().RowOf<Bgr>(y))
                    color = plain(color, strength);
            for (bool avx2 : {false, true}) {
                avx2Allowed = avx2;
                // The separate target starts as noise, so a pixel that was never written would be
                // noticed.
                Dib apart = RandomDib(size, 24), inPlace = source.Clone();
                ApplyGray(source, apart, strength);
                ApplyGray(inPlace, inPlace, strength);
                EXPECT_TRUE(PixelsMatch(apart.Pixels(), expected.Pixels())) << size << ", AVX2 " << avx2;
                EXPECT_TRUE(PixelsMatch(inPlace.Pixels(), expected.Pixels())) << size << ", AVX2 " << avx2;
            }
            // The switch is global and has to be set back for the tests that follow.
            avx2Allowed = true;
        }
}

}  // namespace
