/*
 * Checks the scroll step for a mouse in, above, below or beside the view: 20 pixels above the top
 * edge give a step of -10 at the largest zoom.
 */
#include "app/paint/tools/auto_scroll.h"

#include "tests/support/pictures.h"

namespace {

TEST(AutoScroll, GoesHalfAsFarAsTheMouseIsPastAnEdge) {
    // The 16 passed below is the left edge of the first view. The second starts at 50 and gets no
    // sideways step at x 6.
    const Rect filling{16, 16, 200, 100}, centered{50, 16, 100, 100};
    const struct {
        int zoom;
        Rect view;
        Point mouse;
        std::optional<Point> step;
    } cases[] = {
        {actualSizeZoom, filling, {100, 50}, std::nullopt},      {actualSizeZoom, filling, {6, 500}, Point{-5, 0}},
        {actualSizeZoom, filling, {211, 50}, Point{2, 0}},       {largestZoom, filling, {100, -4}, Point{0, -10}},
        {actualSizeZoom - 3, filling, {100, 126}, Point{0, 20}}, {actualSizeZoom, centered, {6, 126}, Point{0, 5}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AutoScrollStep({test.zoom, test.view}, test.mouse, 16), test.step) << "case " << &test - cases;
}

}  // namespace
