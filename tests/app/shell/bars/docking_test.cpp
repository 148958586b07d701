/*
 * Checks how docked bars share an area, how a dragged bar changes sides, and how button images are
 * turned and greyed. DockBars returns the places in the order of the bars passed in, along with
 * the area left over. TrackBarDrag changes the BarDrag in place, so each cursor of the path starts
 * from the state that the one before it left.
 */
#include "app/shell/bars/docking.h"

#include "app/shell/bars/button_art.h"
#include "tests/support/pictures.h"

using enum DockSide;

TEST(Docking, BarsStackInwardsAndVerticalOnesFitBetweenTheHorizontal) {
    const DockLayout stacked = DockBars({0, 0, 800, 600}, std::array{Bottom, Top, Bottom});
    EXPECT_EQ(stacked.places, (std::vector<Rect>{{-4, 570, 806, 30}, {-4, 0, 806, 30}, {-4, 540, 806, 30}}));
    EXPECT_EQ(stacked.rest, (Rect{0, 30, 800, 510}));

    // Top comes last in the list but is laid out first: the vertical bars start below it, at y 30.
    const DockLayout mixed = DockBars({0, 0, 800, 600}, std::array{Right, Left, Right, Top});
    EXPECT_EQ(mixed.places,
              (std::vector<Rect>{{770, 30, 30, 570}, {0, 30, 30, 570}, {740, 30, 30, 570}, {-4, 0, 806, 30}}));
    EXPECT_EQ(mixed.rest, (Rect{30, 30, 710, 570}));
}

TEST(Docking, ADraggedBarTurnsAtTheEdgesAndDocksWithinReachOfThem) {
    constexpr Rect horizontal{-10, -15, 500, 30}, vertical{-15, -10, 30, 500};
    BarDrag drag{{0, 0, 800, 600}, DockLimits({0, 70, 800, 510}), horizontal, Top, true};
    // The upper limit is 70 and docking reaches 32 beyond it, so y 102 docks and 103 does not. At
    // y 590 two sides are in reach and the bar keeps the one it has, Left at x 10 and Bottom at x
    // 790.
    const struct {
        Point cursor;
        DockSide side;
        bool docks;
    } path[] = {
        {{400, 102}, Top, true},     {{400, 103}, Top, false},  {{400, 28}, Top, false},    {{10, 50}, Top, true},
        {{33, 300}, Top, false},     {{32, 300}, Left, true},   {{10, 590}, Left, true},    {{-5, 300}, Left, false},
        {{400, 300}, Left, false},   {{768, 300}, Right, true}, {{400, 548}, Bottom, true}, {{790, 590}, Bottom, true},
        {{400, 600}, Bottom, false}, {{400, 60}, Top, true},
    };
    for (const auto& [cursor, side, docks] : path) {
        TrackBarDrag(drag, cursor);
        EXPECT_EQ(drag.dragSide, side) << cursor;
        EXPECT_EQ(drag.docks, docks) << cursor;
        EXPECT_EQ(drag.grabbed, IsVertical(side) ? vertical : horizontal) << cursor;
    }
}

TEST(ButtonArt, TurnsClockwiseAndGreysToTheDarkColours) {
    ButtonImage image{};
    image[0] = {1, 7, 8, 9, 15};
    EXPECT_EQ(TurnedClockwise(image)[3][buttonSize - 1], 9);
    const auto grey = Greyed(image)[0];
    // 0, 1 and 8 become 8, while 7, 9 and 15 become 7. The sixth entry is one of the zeros that
    // the image starts with.
    EXPECT_EQ(std::vector<int>(grey.begin(), grey.begin() + 6), (std::vector{8, 7, 8, 7, 7, 8}));
}
