/*
 * Fills regions of equal colour from a seed, in the pixels through FillCurImage and in the mask
 * through FillCurImageMask2. Fill and FillMask wrap the two exports; both work in place on a
 * Picture, so tests compare its rows afterwards. The region follows the pixel colours, while the
 * mask decides what may be painted or gets marked. A recursive walk serves as a second opinion on
 * random mazes.
 */
#include <random>

#include "tests/libs/dibkit/harness.h"
#include "tests/support/page_shortage.h"

namespace {

constexpr int paint = 9;

// Passes the paint as an index and as a COLORREF, so the same call works at both depths.
FillResult Fill(Picture& picture, Point seed, FillStyle style, bool mark = false) {
    return FillCurImage(HeaderBlock(picture.dib.header), picture.dib.bits.data(), picture.mask.data(), seed.x, seed.y,
                        paint, ColorRefOf(paint), style, mark);
}

// The two zeros stand where Fill passes its paint; here the value goes into the mask and the
// pixels stay as they are.
FillResult FillMask(Picture& picture, Point seed, BYTE value) {
    return FillCurImageMask2(HeaderBlock(picture.dib.header), picture.dib.bits.data(), picture.mask.data(), seed.x,
                             seed.y, 0, 0, FillStyle::FourNeighbours, FALSE, value);
}

TEST(FloodFill, EachStyleReachesItsNeighbours) {
    // Three areas of 0: a 3 x 3 block, a pair that touches it only at a corner, and a lone pixel
    // that only Everywhere reaches. Diagonals takes every other pixel of the block and leaves it
    // through that corner. Style 4 paints just the seed.
    const Rows image{{0, 0, 0, 1, 0}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {1, 1, 1, 0, 0}};
    const std::pair<FillStyle, Rows> cases[] = {
        {FillStyle::FourNeighbours, {{9, 9, 9, 1, 0}, {9, 9, 9, 1, 1}, {9, 9, 9, 1, 1}, {1, 1, 1, 0, 0}}},
        {FillStyle::EightNeighbours, {{9, 9, 9, 1, 0}, {9, 9, 9, 1, 1}, {9, 9, 9, 1, 1}, {1, 1, 1, 9, 9}}},
        {FillStyle::Diagonals, {{9, 0, 9, 1, 0}, {0, 9, 0, 1, 1}, {9, 0, 9, 1, 1}, {1, 1, 1, 9, 0}}},
        {FillStyle::Everywhere, {{9, 9, 9, 1, 9}, {9, 9, 9, 1, 1}, {9, 9, 9, 1, 1}, {1, 1, 1, 9, 9}}},
        {FillStyle{4}, {{0, 0, 0, 1, 0}, {0, 9, 0, 1, 1}, {0, 0, 0, 1, 1}, {1, 1, 1, 0, 0}}},
    };
    for (int depth : {8, 24})
        for (const auto& [style, expected] : cases) {
            Picture unmasked{DibOf(depth, image)};
            EXPECT_EQ(Fill(unmasked, {1, 1}, style), FillResult::Filled);
            EXPECT_EQ(RowsOf(unmasked.Pixels()), expected);
        }
}

// Painted pixels no longer match the colour looked for, which ends the recursion, so that colour
// must differ from the paint. The innermost condition names the style that may not take a step:
// FourNeighbours for a diagonal one, Diagonals for a straight one.
void FillPixelByPixel(Rows& rows, Point at, int color, FillStyle style) {
    if (at.y < 0 || at.y >= std::ssize(rows) || at.x < 0 || at.x >= std::ssize(rows[0]) || rows[at.y][at.x] != color)
        return;
    rows[at.y][at.x] = paint;
    for (int dy : {-1, 0, 1})
        for (int dx : {-1, 0, 1})
            if (style != (dx && dy ? FillStyle::FourNeighbours : FillStyle::Diagonals))
                FillPixelByPixel(rows, at + Point{dx, dy}, color, style);
}

TEST(FloodFill, AgreesWithAPixelByPixelWalkThroughMazes) {
    // Default seeding gives the same mazes in each run.
    std::mt19937 random;
    for (int maze = 0; maze < 300; ++maze) {
        // Widths either side of whole words of the search's bit map.
        const int width = 30 + maze % 50;
        Rows rows(23, std::vector<int>(width));
        for (auto& row : rows)
            std::ranges::generate(row, [&] { return random() % 100 < 35; });
        const Point seed{maze % width, maze % 23};
        // Style goes by maze % 3 and depth by maze % 2, so six mazes in a row cover every pairing
        // of the two.
        const auto style = static_cast<FillStyle>(maze % 3);

        Picture picture{DibOf(maze % 2 ? 8 : 24, rows)};
        Fill(picture, seed, style);
        FillPixelByPixel(rows, seed, rows[seed.y][seed.x], style);
        ASSERT_EQ(RowsOf(picture.Pixels()), rows) << "maze " << maze;
    }
}

// The plain top row reaches the whole next one in a single step, so the search's frontier has to grow.
TEST(FloodFill, CompletesOnAChequerboard) {
    // Row 1 has 15000 separate pixels of 0, all of them next to the top row. From there on, zeros
    // touch only at corners, so the fill needs eight neighbours to get any further.
    Rows rows(5, std::vector<int>(30000, 1));
    std::ranges::fill(rows[0], 0);
    for (int y = 1; y < 5; ++y)
        for (int x = y % 2; x < 30000; x += 2)
            rows[y][x] = 0;
    Picture picture{DibOf(8, rows)};
    EXPECT_EQ(Fill(picture, {0, 0}, FillStyle::EightNeighbours), FillResult::Filled);
    for (auto& row : rows)
        std::ranges::replace(row, 0, paint);
    EXPECT_TRUE(PixelsMatch(picture.Pixels(), DibOf(8, rows).Pixels()));
}

TEST(FloodFill, TheMaskProtectsOrIsMarkedButStopsNothing) {
    for (int depth : {8, 24})
        for (bool mark : {false, true}) {
            Picture picture = Picture::From(DibOf(depth, {{0, 0, 0, 1, 0}, {1, 1, 1, 1, 0}}));
            *picture.Mask().TopDown().At(1, 0) = 5;
            // With mark off, the 5 keeps its pixel from being painted, but the fill passes it and
            // reaches the third pixel. With mark on, that pixel is painted like the others and its
            // mask byte becomes 1.
            EXPECT_EQ(Fill(picture, {0, 0}, FillStyle::FourNeighbours, mark), FillResult::Filled);
            EXPECT_EQ(RowsOf(picture.Pixels()), (Rows{{9, mark ? 9 : 0, 9, 1, 0}, {1, 1, 1, 1, 0}}));
            EXPECT_EQ(RowsOf(picture.Mask()), (Rows{{mark, mark ? 1 : 5, mark, 0, 0}, {0, 0, 0, 0, 0}}));
        }
}

TEST(FloodFill, DoesNothingFromAUselessSeed) {
    const Rows image{{paint, 0, 0}};
    Picture picture = Picture::From(DibOf(24, image));
    *picture.Mask().At(1, 0) = 1;
    // In turn: a seed that already has the paint colour, one under the mask, and three outside the
    // 3 x 1 picture.
    for (Point seed : {Point{0, 0}, {1, 0}, {3, 0}, {2, 1}, {-1, 0}})
        EXPECT_EQ(Fill(picture, seed, FillStyle::Everywhere), FillResult::Nothing) << seed;
    EXPECT_EQ(RowsOf(picture.Pixels()), image);
}

TEST(MaskFill, WritesItsValueOverTheRegionWhateverTheMaskHeld) {
    const Rows image{{4, 4, 4, 1, 4}, {1, 1, 4, 1, 1}};
    Picture picture = Picture::From(DibOf(24, image));
    *picture.Mask().TopDown().At(1, 0) = 7;
    // The mask at this seed already holds 7, so there is nothing to do. From the next seed the
    // fill passes that 7 and goes on to the second row.
    EXPECT_EQ(FillMask(picture, {1, 0}, 7), FillResult::Nothing);
    EXPECT_EQ(FillMask(picture, {0, 0}, 7), FillResult::Filled);
    EXPECT_EQ(RowsOf(picture.Mask()), (Rows{{7, 7, 7, 0, 0}, {0, 0, 7, 0, 0}}));
    EXPECT_EQ(FillMask(picture, {2, 1}, 0), FillResult::Filled);
    EXPECT_EQ(RowsOf(picture.Mask()), Rows(2, {0, 0, 0, 0, 0}));
    EXPECT_EQ(RowsOf(picture.Pixels()), image);
}

TEST(FloodFill, ChangesNothingWhenMemoryRunsOut) {
    const Rows image{{0, 0}, {0, 0}};
    Picture picture = Picture::From(DibOf(24, image));
    // Marking is on, so a mask written before the memory ran out would show. The image is all 0
    // and therefore serves as the expected mask too.
    for (int granted : {0, 1, 2}) {
        const PageShortage shortage("dibkit.dll", granted);
        EXPECT_EQ(Fill(picture, {0, 0}, FillStyle::FourNeighbours, true), FillResult::OutOfMemory);
        EXPECT_EQ(RowsOf(picture.Pixels()), image);
        EXPECT_EQ(RowsOf(picture.Mask()), image);
    }
}

}  // namespace
