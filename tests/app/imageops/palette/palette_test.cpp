/*
 * Checks the palette gradient, the colour counts and changes of image depth, the last on an image
 * opened in the global active slot and converted in place.
 */
#include "app/imageops/palette/color_count.h"
#include "app/imageops/palette/gradient.h"
#include "app/imageops/palette/image_depth.h"
#include "tests/app/open_image.h"

namespace {

TEST(Palette, AGradientRisesInEvenStepsAndNeverFalls) {
    std::array<RGBQUAD, 3> entries{};
    // Red rises by 0x30 / 3 = 0x10 per entry, beginning one step above the start. Green would
    // fall, so it stays at 0xC8.
    CreatePaletteGradient(entries, ToBgr(RGB(0x00, 0xC8, 0x10)), ToBgr(RGB(0x30, 0x64, 0x1A)));
    EXPECT_EQ(ColorsOf(entries), (Colors{0x10C813, 0x20C816, 0x30C81A}));
}

TEST(Palette, EachColourCountsOnceAndRowPaddingNotAtAll) {
    const Dib colors = DibOf(24, {{0x000001, 0x000100, 0x010000}, {0xFFFFFF, 0x000001, 0xFFFFFF}});
    EXPECT_EQ(CountUsedColours(colors.Pixels()), 4);
    // A callback that answers true ends the count after the bottom row, which comes first in
    // memory and holds two colours.
    EXPECT_EQ(CountUsedColours(colors.Pixels(), [] { return true; }), 2);
    EXPECT_EQ(CountUsedColours(DibOf(24, {{0}}).Pixels()), 1);
    EXPECT_EQ(CountUsedIndexes(DibOf(8, {{255, 7, 7}}).Pixels()), 2);
}

TEST(Palette, BlackAndWhiteAndTheMaskSurviveEveryChangeOfDepth) {
    const Rows shown{{0xFFFFFF, 0, 0}, {0, 0xFFFFFF, 0xFFFFFF}}, mask{{0, 1, 0}, {0, 0, 0}};
    OpenImage(DibOf(24, shown));
    CopyPixels(DibOf(8, mask).Pixels(), ActiveLayer().layerMask());
    for (int depth : {8, 4, 1, 4, 8, 1, 8, 24, 4, 24, 1, 24}) {
        SCOPED_TRACE(depth);
        ASSERT_TRUE(ConvertImageDepth(depth));
        const Dib& dib = ActiveLayer().picture.dib;
        EXPECT_EQ(ActiveSlot().slotBpp, depth);
        EXPECT_EQ(dib.header.biClrUsed, depth < 8 ? 1u << depth : 256u);
        EXPECT_EQ(RowsOf(ShownColors(dib).Pixels()), shown);
        EXPECT_EQ(MaskRows(), mask);
    }
}

TEST(Palette, AReducedImageHoldsNoIndexBeyondItsDepth) {
    OpenImage(RandomDib({41, 30}, 24));
    for (int depth : {4, 1}) {
        ASSERT_TRUE(ConvertImageDepth(depth));
        // Pixels keep one byte each at these depths, so the largest byte is the largest index: 15,
        // then 1.
        EXPECT_EQ(std::ranges::max(ActiveLayer().picture.dib.bits.Bytes()), (1 << depth) - 1);
    }
}

}  // namespace
