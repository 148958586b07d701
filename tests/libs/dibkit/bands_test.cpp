/*
 * Draws outlines and colour sweeps on tiny pictures and compares the pixels, masks and progress
 * with fixed tables. Drawn covers the cases that need only the pixels; tests that look at a mask
 * or a selection keep the Picture themselves, because the export changes it in place. Rows are
 * listed from the top.
 */
#include "tests/libs/dibkit/bands.h"

namespace {

Rows Drawn(int depth, const Rows& rows, const Bands& bands) {
    Picture picture{DibOf(depth, rows)};
    EXPECT_TRUE(DrawBands(picture, bands));
    return RowsOf(picture.Pixels());
}

// The pixels on the right and bottom edges get no outline, while the pair inside may have its own
// outline drawn on the edge.
TEST(Outline, SurroundsOpaquePixelsThatAreNotOnTheEdge) {
    const Rows image{
        {0, 0, 0, 0, 0, 1}, {0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}};
    const Rows lined{
        {0, 9, 9, 0, 0, 1}, {9, 1, 1, 9, 0, 0}, {0, 9, 9, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}};
    EXPECT_EQ(Drawn(8, image, {AnimationMode::Outline}), lined);
    EXPECT_EQ(Drawn(24, image, {AnimationMode::Outline}), lined);
    EXPECT_EQ(Drawn(8, image, {AnimationMode::InnerOutline}), lined);
    EXPECT_EQ(Drawn(24, {{1}}, {AnimationMode::Outline}), Rows{{1}});
    EXPECT_EQ(TakeProgressLog(), "");
}

TEST(Outline, TheInnerOneTakesOneEqualChannelForTransparent) {
    // t has green 0 in common with the transparent colour 0, which is enough to make it
    // transparent here, while o shares no channel with it. The t inside keeps its colour and its
    // four neighbours become 9.
    constexpr int o = 0x010101, t = 0x770077;
    EXPECT_EQ(Drawn(24, {{o, o, o, t}, {o, t, o, o}, {o, o, o, o}}, {AnimationMode::InnerOutline}),
              (Rows{{o, 9, o, 9}, {9, t, 9, o}, {o, 9, o, o}}));
}

TEST(Outline, JoinsTheSelectionAndIgnoresTheLayerMask) {
    Picture picture = Picture::From(DibOf(24, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
    FillBytes(picture.Mask(), 5);
    Dib selection = DibOf(8, {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}});
    // In the selection 0 means selected: the four painted pixels turn from 1 to 0 and join the
    // centre. The layer mask holds 5 everywhere, which neither blocks the outline nor gets
    // changed.
    DrawBands(picture, {.mode = AnimationMode::Outline, .selectionMask = selection.bits.data(), .mark = true});
    EXPECT_EQ(RowsOf(picture.Pixels()), (Rows{{0, 9, 0}, {9, 1, 9}, {0, 9, 0}}));
    EXPECT_EQ(RowsOf(selection.Pixels()), (Rows{{1, 0, 1}, {0, 0, 0}, {1, 0, 1}}));
    EXPECT_EQ(RowsOf(picture.Mask()), Rows(3, {5, 5, 5}));
}

TEST(Sweep, SpreadsColorsOverLines) {
    const struct {
        int from, to;
        // From 10 to 13 takes three steps, so seven lines give bands of 7 / 3 = 2 and the last
        // band takes the odd line. Swapped ends give the same picture. With ten steps on four
        // lines, some colours are skipped.
        std::vector<int> line;
        const char* progress;
    } cases[] = {
        {10, 13, {11, 11, 12, 12, 13, 13, 13}, "<7....>"},
        {13, 10, {11, 11, 12, 12, 13, 13, 13}, "<7....>"},
        {10, 12, {11, 12}, "<2...>"},
        {1, 11, {1, 1, 4, 6}, "<4....>"},
    };
    for (int depth : {8, 24})
        for (const auto& [from, to, line, progress] : cases) {
            EXPECT_EQ(Drawn(depth, {std::vector<int>(line.size())}, {.from = from, .to = to}), Rows{line});
            EXPECT_EQ(TakeProgressLog(), progress);
        }
}

TEST(Sweep, StartsAtTheChosenSide) {
    // Going from 1 to 3 leaves two bands, 2 and 3; the 2 lies at the chosen side.
    const std::pair<SweepSide, Rows> cases[] = {{SweepSide::Left, {{2, 3}, {2, 3}}},
                                                {SweepSide::Right, {{3, 2}, {3, 2}}},
                                                {SweepSide::Bottom, {{3, 3}, {2, 2}}},
                                                {SweepSide::Top, {{2, 2}, {3, 3}}}};
    for (const auto& [side, expected] : cases)
        EXPECT_EQ(Drawn(8, {{0, 0}, {0, 0}}, {.side = side, .from = 1, .to = 3}), expected);
}

TEST(Sweep, EachChannelRisesByItsIncrementAndStopsShortOfItsEnd) {
    // Red goes 1, 2, 3 and stays. Green goes 0x12, 0x14 and stays, since 0x16 would pass 0x15.
    // Blue stays at 0x80 because its end, 0x40, lies below it.
    EXPECT_EQ(Drawn(24, {{0, 0, 0, 0, 0}}, {.from = 0x001080, .to = 0x031540, .increment = 0x010209}),
              (Rows{{0x011280, 0x021480, 0x031480, 0x031480, 0x031480}}));
}

TEST(Sweep, PaintsOnlyItsAreaUnderTheMaskRule) {
    // The only band is colour 2. Without mark, a non-zero mask byte protects its pixel, so the
    // right half keeps 3 and 7. With mark, the mask protects nothing and gets 1 wherever a pixel
    // is painted: the fourth byte goes from 5 to 1. An area of 3 paints nothing.
    const struct {
        SweepArea area;
        bool mark;
        Rows pixels, mask;
    } cases[] = {
        {SweepArea::Transparent, false, {{2, 7, 3, 7}}, {{0, 0, 5, 5}}},
        {SweepArea::Opaque, true, {{3, 2, 3, 2}}, {{0, 1, 5, 1}}},
        {SweepArea::All, false, {{2, 2, 3, 7}}, {{0, 0, 5, 5}}},
        {SweepArea{3}, true, {{3, 7, 3, 7}}, {{0, 0, 5, 5}}},
    };
    for (const auto& [area, mark, pixels, mask] : cases) {
        Picture picture = Picture::From(DibOf(24, {{3, 7, 3, 7}}));
        FillBytes(picture.Mask().Part({2, 0, 2, 1}), 5);
        DrawBands(picture, {.area = area, .from = 1, .to = 2, .transparent = 3, .mark = mark});
        EXPECT_EQ(RowsOf(picture.Pixels()), pixels);
        EXPECT_EQ(RowsOf(picture.Mask()), mask);
    }
}

}  // namespace
