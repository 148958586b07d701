/*
 * Pins down the arithmetic that places a zoomed image in its window, with cases chosen at the
 * limits where a result changes. No window is needed, as the functions work on plain numbers.
 */
#include "common/pixels/view_geometry.h"

#include "tests/support/pictures.h"

namespace {

constexpr int quarter = actualSizeZoom - 3, fourfold = actualSizeZoom + 3;

TEST(ViewGeometry, OneScrollBarCanCallForTheOther) {
    const std::pair<Size, Size> cases[] = {
        {{100, 100}, {0, 0}}, {{101, 83}, {0, 17}}, {{101, 84}, {16, 17}}, {{84, 101}, {16, 0}}, {{85, 101}, {16, 17}},
    };
    // At 101 by 83 the width needs a bar, which takes 17 from the height and leaves just 83. One
    // row more no longer fits, so the second bar appears and takes 16 from the width.
    for (const auto& [view, taken] : cases)
        EXPECT_EQ(ScrollBarRoom(view, {100, 100}, {16, 17}), taken) << view;
}

TEST(ViewGeometry, CentresWhatFitsAndKeepsTheScrollPositionInsideTheRest) {
    const struct {
        Size image;
        int zoom;
        Point scroll;
        Rect viewRect, viewScroll;
    } cases[] = {
        {{41, 500}, actualSizeZoom, {9, -5}, {46, 16, 41, 50}, {0, 0, 41, 50}},
        {{1000, 103}, quarter, {900, 9}, {16, 28, 102, 25}, {592, 0, 408, 103}},
        // The window's edge cuts through a pixel, except at the image's end.
        {{100, 100}, fourfold, {3, 999}, {16, 16, 104, 48}, {3, 88, 26, 12}},
    };
    for (const auto& test : cases) {
        // At a quarter, 102 screen pixels show 408 image pixels, so a scroll of 900 is held at
        // 1000 - 408 = 592.
        const Viewport view = FitViewport(test.image, test.zoom, {16, 16, 102, 50}, test.scroll);
        EXPECT_EQ(view.viewRect, test.viewRect);
        EXPECT_EQ(view.viewScroll, test.viewScroll);
    }
    EXPECT_TRUE(FitViewport({9, 9}, fourfold, {16, 16, -5, -5}, {}).viewRect.Empty());
}

TEST(ViewGeometry, AZoomScrollsTowardsItsFocus) {
    EXPECT_EQ(FocusScroll(90, 100, fourfold), 11 + 10);
    // The result may be negative; FitViewport brings such a scroll back to 0, as the -5 above
    // shows.
    EXPECT_EQ(FocusScroll(10, 100, quarter), 20 - 160);
}

TEST(ViewGeometry, GridLinesStayOnTheirImagePositions) {
    using Lines = std::vector<int>;
    EXPECT_EQ(GridLines(24, 50, {0, 125}, actualSizeZoom), (Lines{24, 74, 124}));
    EXPECT_EQ(GridLines(24, 10, {0, 40}, actualSizeZoom), (Lines{24, 34}));
    // The range gives a start and an end in image pixels, the results are screen offsets: (74 -
    // 70) * 4 = 16 and (124 - 70) * 4 = 216, while 174 lies past 130.
    EXPECT_EQ(GridLines(24, 50, {70, 130}, fourfold), (Lines{16, 216}));
    EXPECT_EQ(GridLines(0, 50, {40, 260}, quarter), (Lines{2, 15, 27, 40, 52}));
    // Too dense to leave any picture between them.
    EXPECT_EQ(GridLines(0, 1, {0, 5}, actualSizeZoom), (Lines{0, 2, 4}));
    EXPECT_EQ(GridLines(0, 3, {0, 20}, quarter), (Lines{0, 2, 4}));
}

}  // namespace
