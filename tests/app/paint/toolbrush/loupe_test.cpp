/*
 * Checks the layout of a magnifier, which shows a part of the image enlarged, and the lock that
 * keeps its centre still. The functions are pure, so no window is needed.
 */
#include "app/paint/toolbrush/loupe.h"

#include "tests/support/pictures.h"

namespace {

TEST(Loupe, ShowsThePixelsAroundItsCentreAndMarksThePoint) {
    const LoupeView inside = LayOutLoupe({400, 300}, {}, {100, 100}, {100, 100}, 7);
    EXPECT_EQ(inside.source, (Rect{88, 88, 26, 26}));
    // Across, (100 - 88) * 7 - 1 = 83. Upwards it counts from the source's far end: (114 - 100) *
    // 7 - 1 = 97.
    EXPECT_EQ(inside.marker, (Rect{83, 97, 7, 7}));

    const LoupeView corner = LayOutLoupe({400, 300}, {}, {399, 300}, {399, 300}, 2);
    EXPECT_EQ(corner.source, (Rect{310, 210, 90, 90}));
    EXPECT_EQ(corner.marker, (Rect{177, -1, 2, 2}));

    const LoupeView tiny = LayOutLoupe({10, 4}, {}, {-5000, 5000}, {}, 10);
    EXPECT_EQ(tiny.source, (Rect{0, 0, 10, 4}));
    EXPECT_EQ(tiny.picture, (Rect{39, 69, 100, 40}));

    // The scroll position holds the source back.
    EXPECT_EQ(LayOutLoupe({400, 300}, {380, 280}, {5000, 300}, {}, 2).source, (Rect{380, 255, 20, 45}));
}

TEST(Loupe, ALockHoldsEachAxisUntilThePointLeavesThePicture) {
    EXPECT_EQ(LockedCentre({100, 100}, {104, 96}, 16), (Point{100, 100}));
    EXPECT_EQ(LockedCentre({100, 100}, {105, 96}, 16), (Point{105, 100}));
    // The reach is uneven: x holds at 94, six to the left, but gave way at 105, five to the right.
    EXPECT_EQ(LockedCentre({100, 100}, {94, 95}, 16), (Point{100, 95}));
}

}  // namespace
