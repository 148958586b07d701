/*
 * Checks the brush engine on bare pixels, without an open image. A PaintContext joins the target,
 * the paint, the brush function and the tip; single blends, stamps, lines and the airbrush all
 * write through it. WalkSegment needs no context and just yields the points of a line.
 */
#include "app/paint/brush/strokes.h"

#include "tests/support/pictures.h"

namespace {

using Points = std::vector<Point>;

// On black, Brightness shows the sum of the strengths that each pixel has had.
struct Sheet {
    Sheet(Size size, const Rows& tipRows, int step = 1)
        : dib(Dib::Allocate(size.width, size.height, 24)),
          tip(DibOf(8, tipRows)),
          context({dib.Pixels().TopDown()}, {}, BrushFunction::Brightness, tip.Pixels().TopDown(), step) {}

    Rows Strengths() const {
        Rows rows = RowsOf(dib.Pixels());
        for (auto& row : rows)
            for (int& pixel : row)
                pixel &= 0xFF;
        return rows;
    }

    // Declared before the context, because that is initialised with views of both.
    Dib dib, tip;
    PaintContext context;
};

TEST(BrushFunctions, GiveTheirValuesInEveryChannel) {
    using enum BrushFunction;
    const struct {
        BrushFunction function;
        uint8_t pixel, strength, color, result;
        bool roundUp = true;
    } cases[] = {
        {Normal, 90, 255, 200, 200},   {Normal, 90, 255, 0, 1},       {Normal, 90, 255, 0, 0, false},
        {Normal, 100, 1, 0, 101},      {Normal, 200, 128, 100, 150},  {Normal, 200, 128, 100, 149, false},
        {Normal, 255, 1, 255, 255},    {Normal, 90, 0, 200, 90},      {Color, 20, 128, 100, 51},
        {Color, 200, 128, 100, 199},   {Color, 100, 255, 100, 100},   {Density, 10, 128, 100, 25},
        {Density, 50, 128, 100, 51},   {Density, 100, 128, 100, 100}, {Density, 200, 128, 100, 199},
        {Static, 10, 128, 100, 51},    {Static, 80, 128, 100, 80},    {Static, 200, 128, 100, 199},
        {Darkness, 200, 128, 7, 100},  {Darkness, 200, 0, 7, 200},    {Brightness, 100, 10, 7, 110},
        {Brightness, 250, 10, 7, 255}, {Erase, 90, 255, 200, 90},
    };
    // The other two channels hold 33 and 66, so a mix-up of channels shows. Normal with 200,
    // strength 128 and colour 100 gives (200 * 127 + 100 * 128) / 255 = 149.8: 150 rounded up,
    // else 149.
    for (const auto& test : cases)
        for (uint8_t Bgr::*channel : {&Bgr::blue, &Bgr::green, &Bgr::red}) {
            Bgr pixel = Gray(33), color = Gray(66);
            pixel.*channel = test.pixel;
            color.*channel = test.color;
            // A view of one pixel laid over the local variable, so the blend writes straight into
            // it.
            PaintContext context({{&pixel.blue, 1, 1, 3, 3}}, {color, test.roundUp}, test.function, {}, 1);
            BlendBrushPixel(context, {0, 0}, test.strength);
            EXPECT_EQ(pixel.*channel, test.result) << "case " << &test - cases;
        }
}

TEST(Strokes, WalkFromLeftToRight) {
    EXPECT_EQ(WalkSegment({3, 3}, {3, 3}), (Points{{3, 3}}));
    EXPECT_EQ(WalkSegment({5, 6}, {5, 4}), (Points{{5, 4}, {5, 5}, {5, 6}}));
    // A halfway point already belongs to the far end: x = 0.5 at y = 3 becomes 1.
    EXPECT_EQ(WalkSegment({0, 0}, {1, 6}), (Points{{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}));
    EXPECT_EQ(WalkSegment({4, -1}, {0, 0}), (Points{{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -1}}));
}

TEST(Strokes, CoverBothEndsWithoutAGap) {
    for (int x = 1; x < 60; ++x)
        for (int y = -60; y < 60; ++y) {
            const Points points = WalkSegment({0, 0}, {x, y});
            ASSERT_EQ(std::ssize(points), std::max(x, std::abs(y)) + 1);
            ASSERT_EQ(points.front(), Point{});
            ASSERT_EQ(points.back(), (Point{x, y}));
        }
}

TEST(Strokes, StampTheTipUprightAndClipped) {
    Sheet sheet({4, 3}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    StampBrushAt(sheet.context, {0, 0});
    EXPECT_EQ(sheet.context.touched, (Rect{0, 0, 2, 2}));
    // Here the tip's upper left pixel lands on each point: column 2 gets 1 from the first stamp,
    // and column 3 gets 2 from it plus 1 from the second. The stamp at -5 misses the sheet.
    StrokeBrushLine(sheet.context, {2, 2}, {900, 2}, {0, 0});
    StampBrushAt(sheet.context, {-5, 1});
    EXPECT_EQ(sheet.Strengths(), (Rows{{5, 6, 0, 0}, {8, 9, 0, 0}, {0, 0, 1, 3}}));
}

// After srand(1) the offsets are (0, 2), (1, 2), one outside the tip, and (0, 0).
TEST(Strokes, SprayDabsThroughATexture) {
    const Rows tip{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    const auto spray = [&](int opacity, ConstPixelView texture) {
        Sheet sheet({3, 3}, tip);
        // Seeded anew in each call, so all three sprays draw the same offsets.
        std::srand(1);
        SprayAirBrushLine(sheet.context, {3, 2}, {3, 2}, opacity, texture);
        return sheet.Strengths();
    };
    // The tip is read from its bottom row up: offset (0, 2) leaves the 5 at column 1 of row 2. An
    // opacity of 3 lets only this first dab through.
    EXPECT_EQ(spray(50, {}), (Rows{{0, 13, 0}, {0, 0, 0}, {0, 5, 6}}));
    EXPECT_EQ(spray(3, {}), (Rows{{0, 0, 0}, {0, 0, 0}, {0, 5, 0}}));
    // The texture repeats every 2 pixels and lets paint through where it holds 1, as at column 2
    // of row 2.
    EXPECT_EQ(spray(50, DibOf(8, {{1, 0}, {0, 1}}).Pixels().TopDown()), (Rows{{0, 0, 0}, {0, 0, 0}, {0, 0, 6}}));
}

}  // namespace
