/*
 * Checks brush tips pixel by pixel, from 0 for an uncovered pixel up to 255. TipOf writes settings
 * into the global toolSettings, builds that slot's mask and reads it back as rows, so a test
 * leaves its settings behind in the slot. The values stand in the order size, opacity, hardness,
 * intensity, step, style and function, and a shorter list leaves the rest at their defaults.
 */
#include "app/paint/brush/tool_settings.h"
#include "tests/support/pictures.h"

namespace {

using Row = std::vector<int>;

Rows TipOf(ToolSlot slot, BrushSettings settings) {
    toolSettings[slot].settings = settings;
    BuildBrushMask(slot);
    return RowsOf(toolSettings[slot].tip.Pixels());
}

Row Column(const Rows& rows, int x) {
    Row column;
    for (const Row& row : rows)
        column.push_back(row[x]);
    return column;
}

TEST(Tips, AreFlatWithoutSoftEdges) {
    // Intensity sets the level: 50 percent of 255 is cut to 127. The opacity of 1 leaves no trace
    // in the tip.
    EXPECT_EQ(TipOf(penSlot, {1, 1, 1, 50, 1, circleStyle}), (Rows{{127}}));
    EXPECT_EQ(TipOf(penSlot, {3, 100, 100, 40}), Rows(3, Row(3, 102)));
    EXPECT_EQ(TipOf(softTopSlot, {3, 100, 100, 1}), Rows(3, Row(3, 2)));
    EXPECT_EQ(TipOf(penSlot, {2, 100, 100, 100, 1, squareStyle, BrushFunction::Darkness}), Rows(2, Row(2, 252)));
}

TEST(Tips, FadeInBands) {
    const Rows square = TipOf(penSlot, {10, 100, 2, 100});
    EXPECT_EQ(square[4], (Row{51, 102, 153, 204, 255, 255, 204, 153, 102, 51}));
    // Row 8 lies one pixel in from the border, so its distance to that border caps it at the
    // second step, 102.
    EXPECT_EQ(square[8], (Row{51, 102, 102, 102, 102, 102, 102, 102, 102, 51}));
    // A fifth of the peak of 2 would be cut to 0, yet a covered border pixel keeps 1.
    EXPECT_EQ(TipOf(penSlot, {10, 100, 2, 1})[4], (Row{1, 1, 1, 2, 2, 2, 2, 1, 1, 1}));

    const Rows circle = TipOf(penSlot, {10, 100, 2, 50, 1, circleStyle});
    EXPECT_EQ(circle[4], (Row{25, 51, 76, 127, 127, 127, 127, 76, 51, 25}));
    EXPECT_EQ(Column(circle, 5), circle[4]);
    EXPECT_EQ(circle[0][0], 0);
    EXPECT_EQ(circle[9][9], 0);
}

TEST(Tips, OfTheEdgesFadeOnTheirOwnSides) {
    toolSettings[shapeSlot].settings = {6, 100, 30, 100};
    BuildBrushMask(shapeSlot);
    CopyObjectBrushToEdges();

    // Three steps of 85: the shape tip climbs them from both ends, an edge tip once across its
    // whole width, with steps two pixels wide.
    const Row both{85, 170, 255, 255, 170, 85}, first{85, 85, 170, 170, 255, 255}, last(first.rbegin(), first.rend());
    const auto tip = [](ToolSlot slot) { return RowsOf(toolSettings[slot].tip.Pixels()); };
    EXPECT_EQ(tip(shapeSlot), Rows(6, both));
    EXPECT_EQ(tip(softLeftSlot), Rows(6, first));
    EXPECT_EQ(tip(softRightSlot), Rows(6, last));
    EXPECT_EQ(Column(tip(softTopAndBottomSlot), 0), both);
    EXPECT_EQ(Column(tip(softTopSlot), 0), first);
    EXPECT_EQ(Column(tip(softBottomSlot), 5), last);
}

TEST(Tips, TakeTheStretchedShapeOfACustomPen) {
    toolSettings[shapeSlot].customPen = DibOf(8, {{1, 0}, {1, 1}});
    // Each pen pixel becomes a 2x2 block. The fade follows the border of the square, not the
    // notch, so the pixel at 1,1 keeps 255 beside an empty one.
    EXPECT_EQ(TipOf(shapeSlot, {4, 100, 2, 100, 1, firstCustomStyle}),
              (Rows{{128, 128, 0, 0}, {128, 255, 0, 0}, {128, 255, 255, 128}, {128, 128, 128, 128}}));
}

// After srand(1) the generator gives 41, 18467, 6334, 26500, 19169, 15724, and then a hole outside the tip.
TEST(Tips, OfTheAirbrushHaveHolesEvenAtFullOpacity) {
    // Building the tip draws from rand, so the seed must be set right before it.
    std::srand(1);
    Rows expected(4, Row(4, 255));
    expected[2][2] = 0;
    EXPECT_EQ(TipOf(airbrushSlot, {4, 100, 100, 100}), expected);
}

TEST(Tips, AreBuiltFromAnyStoredSettings) {
    // Values out of range go back to 1 instead of to the nearest limit: an intensity of 101
    // becomes 1, not 100.
    toolSettings[penSlot].settings = {INT_MAX, 0, -3, 101, 100, 5, static_cast<BrushFunction>(7)};
    toolSettings[shapeSlot].settings.style = circleStyle;
    InitToolSettings();

    const BrushSettings& pen = toolSettings[penSlot].settings;
    EXPECT_EQ((Row{pen.size, pen.opacity, pen.hardness, pen.intensity, pen.step, pen.style}),
              (Row{1, 1, 1, 1, 100, circleStyle}));
    EXPECT_EQ(pen.function, BrushFunction::Normal);
    EXPECT_EQ(toolSettings[shapeSlot].settings.style, squareStyle);
    for (const ToolBrush& brush : toolSettings)
        EXPECT_EQ(brush.tip.Extent(), (Size{1, 1}));
}

}  // namespace
