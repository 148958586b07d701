/*
 * Lifts parts of an image into a floating selection and follows what happens to the layer when it
 * is moved, dropped or discarded. Rectangles go straight to LiftSelection, outlines are gathered
 * point by point before LiftPolygonSelection, and a colour region grows from a single pixel. In
 * the selection's mask 0 means selected and 1 not, while a 1 in the layer mask protects a pixel.
 * Lifting leaves the layer's pixels alone; the hole appears with the first move.
 */
#include "app/paint/selection/lift.h"

#include "app/paint/selection/outline.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "tests/app/paint/selection/floating_image.h"
#include "tests/support/page_shortage.h"

namespace {

OutlinePoints Polygon(const std::vector<Point>& vertices) {
    OutlinePoints outline;
    // The remainder leads the last corner back to the first and so closes the outline. Points are
    // limited to the active image, which must be open by now.
    for (size_t i = 0; i < vertices.size(); ++i)
        EXPECT_TRUE(AddLinePoints(vertices[i], vertices[(i + 1) % vertices.size()], outline, ActiveSlot().slotSize()));
    return outline;
}

}  // namespace

TEST(Lift, ProtectedPixelsAreNeitherLiftedNorCoveredNorCut) {
    const Rows start{{1, 2, 3, 4}, {5, 6, 7, 8}};
    for (int depth : {8, 24}) {
        OpenForSelecting(DibOf(depth, start));
        SetLayerMask(0, {{0, 1, 0, 0}, {0, 0, 0, 1}});
        // The rectangle reaches from -3 to 2 and below the image, so it is cut to the 2x2 pixels
        // that exist.
        ASSERT_TRUE(LiftSelection({-3, 0, 5, 7}, LiftShape::Rectangle));
        EXPECT_EQ(floatRect(), (Rect{0, 0, 2, 2}));
        EXPECT_EQ(FloatMaskRows(), (Rows{{0, 1}, {0, 0}}));
        EXPECT_EQ(LayerRows(), start);

        MoveSelection({3, -1});
        // The selection sits one row too high, so just its second row, 5 and 6, is in view, and 6
        // falls off the right side. The protected 2 stays.
        EXPECT_EQ(LayerRows(), (Rows{{brush, 2, 3, 5}, {brush, brush, 7, 8}}));
        MoveSelection({2, 0});
        // Positions are absolute, and each move starts from the layer without the selection, so
        // the 4 that was covered by 5 is back.
        EXPECT_EQ(LayerRows(), (Rows{{brush, 2, 1, 4}, {brush, brush, 5, 8}}));

        ActiveSlot().brushEnabled = false;
        // A cut fills the selection's present place with the brush colour even while the brush is
        // disabled. The protected 8 and the 4 under an unselected pixel are kept.
        DropSelection(DropMode::Cut);
        EXPECT_EQ(LayerRows(), (Rows{{brush, 2, brush, 4}, {brush, brush, brush, 8}}));
        UndoStep(UndoAction::Back);
        EXPECT_EQ(LayerRows(), start);
    }
}

TEST(Lift, TheHoleShowsTheLayerBelowOrStaysWithoutTheBrushColor) {
    OpenForSelecting(DibOf(24, {{1, 2, 3}}));
    const Dib upper = DibOf(24, {{4, 5, 6}});
    ASSERT_TRUE(AddLayer(NewLayer::Inserted, &upper));
    ActiveSlot().activeLayer = 1;

    LiftSelection({0, 0, 1, 1}, LiftShape::Rectangle);
    MoveSelection({2, 0});
    EXPECT_EQ(LayerRows(), (Rows{{1, 5, 4}}));

    ActiveSlot().brushEnabled = false;
    // A new lift first settles the old selection, so discarding this one returns to 1, 5, 4.
    LiftSelection({1, 0, 2, 1}, LiftShape::Rectangle);
    MoveSelection({0, 0});
    EXPECT_EQ(LayerRows(), (Rows{{5, 4, 4}}));
    DropSelection(DropMode::Discard);
    EXPECT_EQ(LayerRows(), (Rows{{1, 5, 4}}));
}

TEST(Lift, ASegmentIsTracedFromItsLeftEndAndReachesTheOther) {
    const struct {
        Point from, to;
        std::vector<Point> pixels;
    } cases[] = {
        {{4, 0}, {0, 1}, {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}},
        {{0, 0}, {2, 3}, {{0, 0}, {1, 1}, {2, 2}, {2, 3}}},
        {{-2, 1}, {1, 1}, {{0, 1}, {1, 1}}},
    };
    for (const auto& [from, to, pixels] : cases) {
        OutlinePoints outline;
        EXPECT_TRUE(AddLinePoints(from, to, outline, {9, 9}));
        EXPECT_TRUE(std::ranges::equal(outline.Points(), pixels)) << from << " to " << to;
    }

    // A long outline that runs out of memory keeps what it had room for.
    OutlinePoints outline;
    // One buffer is granted, too little for 100000 points. The points kept must be an unbroken
    // start of the line, so the last x is their number less one.
    const PageShortage shortage(nullptr, 1);
    EXPECT_FALSE(AddLinePoints({0, 0}, {99999, 0}, outline, {100000, 1}));
    EXPECT_TRUE(shortage.Felt());
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.Points().back(), (Point{static_cast<int>(outline.Points().size()) - 1, 0}));
}

TEST(Lift, AnOutlineTakesItselfAndWhatItEncloses) {
    OpenForSelecting(RandomDib({9, 8}, 24));
    ActiveSlot().transparentEnabled = true;
    // The rows of this flat triangle are neighbours with no pixel between them, and an outline
    // that encloses nothing is refused.
    EXPECT_FALSE(LiftPolygonSelection(Polygon({{1, 1}, {7, 2}, {1, 2}}).Points()));

    ASSERT_TRUE(LiftPolygonSelection(Polygon({{2, 1}, {8, 7}, {2, 7}}).Points()));
    EXPECT_FALSE(ActiveSlot().transparentEnabled);
    EXPECT_EQ(floatRect(), (Rect{2, 1, 7, 7}));
    EXPECT_EQ(FloatMaskRows(), (Rows{{1, 0, 1, 1, 1, 1, 1},
                                     {0, 0, 1, 1, 1, 1, 1},
                                     {0, 0, 0, 1, 1, 1, 1},
                                     {0, 0, 0, 0, 1, 1, 1},
                                     {0, 0, 0, 0, 0, 1, 1},
                                     {0, 0, 0, 0, 0, 0, 0},
                                     {1, 0, 0, 0, 0, 0, 1}}));
    // The same arguments give the same random picture, which shows that lifting alone changed
    // nothing.
    EXPECT_TRUE(PixelsMatch(ActiveLayer().layerBits(), RandomDib({9, 8}, 24).Pixels()));
}

TEST(Lift, AColourRegionKeepsTheImagesLastRowAndColumn) {
    const Rows start{{1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 1}, {0, 1, 1, 1}};
    for (int depth : {8, 24}) {
        OpenForSelecting(DibOf(depth, start));
        SetLayerMask(0, {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        fillStyle = FillStyle::FourNeighbours;
        // The click at 7 is brought back to the last column, 3. The region spans columns 2 to 3
        // and rows 0 to 1, and its box takes one more pixel on each side where the image has room,
        // hence 1, 0, 3, 3.
        ASSERT_TRUE(ColourRegionSelect({7, 0}));
        EXPECT_EQ(floatRect(), (Rect{1, 0, 3, 3}));
        EXPECT_EQ(FloatMaskRows(), (Rows{{1, 1, 0}, {1, 0, 0}, {1, 1, 1}}));

        // The next region is looked for with the first one dropped.
        MoveSelection({1, 2});
        fillStyle = FillStyle::Everywhere;
        ASSERT_TRUE(ColourRegionSelect({0, 3}));
        DropSelection(DropMode::Discard);
        EXPECT_EQ(LayerRows(), (Rows{{1, 1, 1, brush}, {1, 1, 0, brush}, {1, 1, 1, brush}, {brush, 1, brush, brush}}));
    }
}
