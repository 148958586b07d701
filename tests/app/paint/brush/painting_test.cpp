/*
 * Draws strokes, frames, ellipses and softened edges and compares the layer, its mask and the
 * display with the expected pixels. The image, brushes, colours, anchor and mask mode are global
 * state that a test sets before it draws. Painting keeps the display up to date as it goes, and a
 * separate call to RecordPainting turns the result into an undo step.
 */
#include "app/paint/brush/painting.h"

#include "app/paint/brush/objects.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "tests/app/paint/easel.h"

namespace {

// The first point opens the stroke and is also walked as a segment of its own, so with a step of 1
// a path of one point leaves a dab.
void Draw(const std::vector<Point>& path) {
    Stroke stroke{penSlot, path.front()};
    for (Point point : path)
        ExtendStroke(stroke, point);
}

testing::AssertionResult DisplayIsComposited() {
    // Copied first, as CompositeLayers builds the display anew.
    const Rows shown = DisplayRows();
    CompositeLayers();
    return testing::AssertionResult(shown == DisplayRows());
}

TEST(Painting, KeepsTheStepAcrossSegmentsAndFollowsTheAnchor) {
    OpenBlank({12, 3}, 4);
    SetBrush(penSlot, {.intensity = 1, .step = 3, .function = BrushFunction::Darkness});
    // Points are counted across segments and every third is stamped. A shared end counts twice:
    // column 0 is points 1 and 2, so columns 1 and 4 are points 3 and 6; column 4 counts again as
    // 7, which puts the next stamps on 6 and 9.
    Draw({{0, 0}, {4, 0}, {11, 0}});
    SetBrush(penSlot, Solid(2));
    cursorAnchor = CursorAnchor::DownRight;
    Draw({{3, 3}});
    cursorAnchor = CursorAnchor::UpLeft;
    Draw({{6, 1}});
    EXPECT_EQ(LayerArt(), (Art{".1..1.1..1..", ".11...11....", ".11...11...."}));
    EXPECT_TRUE(DisplayIsComposited());
}

TEST(Painting, SparesMaskedPixelsAndRevealsAnUpperLayer) {
    OpenBlank({4, 1}, 24);
    ASSERT_TRUE(AddLayer(NewLayer::Duplicate));
    *ActiveLayer().layerMask().At(1, 0) = 1;
    ActiveSlot().activeLayer = 1;
    ActiveLayer().layerPercent = 50;
    // The upper layer starts fully masked. The stroke unmasks what it paints, except column 1,
    // which is masked in the bottom layer and stays white in the display.
    FillBytes(ActiveLayer().layerMask(), 1);
    CompositeLayers();

    SetBrush(penSlot, Solid(1));
    Draw({{0, 0}, {2, 0}});
    EXPECT_EQ(LayerRows(), (Rows{{penColor, 0, penColor, 0}}));
    EXPECT_EQ(MaskRows(), (Rows{{0, 1, 0, 1}}));
    EXPECT_EQ(DisplayRows(), (Rows{{0x081018, 0xFFFFFF, 0x081018, 0}}));
}

TEST(Painting, WritesOnlyTheMaskInMaskMode) {
    OpenBlank({4, 1}, 4);
    SetBrush(penSlot, Solid(1, BrushFunction::Erase));
    // The stroke now sets the mask, or clears it once maskPaintAdd is false, although the brush is
    // set to erase.
    maskPaintMode = true;
    Draw({{0, 0}, {2, 0}});
    maskPaintAdd = false;
    Draw({{1, 0}});
    EXPECT_EQ(MaskRows(), (Rows{{1, 0, 1, 0}}));
    EXPECT_EQ(LayerArt(), Art{"...."});
    EXPECT_EQ(DisplayRows(), (Rows{{15, 0, 15, 0}}));

    RecordPainting(penSlot, UndoOp::Stroke);
    EXPECT_TRUE(CanUndoBack());
}

TEST(Painting, EraseRestoresTheMarkedStep) {
    OpenImage(DibOf(24, {{1, 2, 3}}));
    ActiveSlot().slotColorRgb[penRole] = RGB(0x10, 0x20, 0x30);
    const auto record = [](BrushFunction function, const std::vector<Point>& path) {
        SetBrush(penSlot, Solid(1, function));
        Draw(path);
        RecordPainting(penSlot, UndoOp::Stroke);
        return undoRecords[activeSlot].current;
    };
    // Erasing on the opening step brings back the same pixels, so no step is added and the current
    // one stays 0.
    EXPECT_EQ(record(BrushFunction::Erase, {{1, 0}}), 0);
    EXPECT_EQ(record(BrushFunction::Normal, {{0, 0}, {2, 0}}), 1);
    EXPECT_EQ(record(BrushFunction::Erase, {{1, 0}}), 2);
    EXPECT_EQ(LayerRows(), (Rows{{penColor, 2, penColor}}));
}

TEST(Objects, FramesAreMitredPlacedAndFilled) {
    SetBrush(shapeSlot, Solid(2));
    // These colour the left, right, top and bottom edge in turn; a pixel on a corner's diagonal
    // goes to the left or right one.
    edgeColors = {{{.index = 3}, {.index = 4}, {.index = 5}, {.index = 6}}};
    rectUseBrushColor = false;
    // Three boxes give this picture with a band of 2: the middle position adds 1 on each side of 6
    // by 4, the outside position adds 2 to 4 by 2, and clipping keeps the band within 8 by 6.
    const Art mitred{"35555554", "33555544", "33222244", "33222244", "33666644", "36666664"};
    const struct {
        FrameObject frame;
        Art result;
    } cases[] = {
        {{.box = {1, 1, 6, 4}, .filled = true}, mitred},
        {{.box = {2, 2, 4, 2}, .position = DrawPosition::Outside, .filled = true}, mitred},
        {{.box = {0, 0, 8, 6}, .clip = true, .filled = true}, mitred},
        {{.box = {1, 1, 7, 5}, .position = DrawPosition::Inside, .sides = {true, false, false, true}},
         {"........", ".3......", ".33.....", ".33.....", ".33666..", ".366666."}},
        {{.box = {-20, -20, 23, 23}, .filled = true},
         {"2244....", "2244....", "6644....", "6664....", "........", "........"}},
        {{.box = {0, 0, 3, 6}, .position = DrawPosition::Inside},
         {"354.....", "334.....", "334.....", "334.....", "334.....", "364....."}},
    };
    for (const auto& test : cases) {
        OpenBlank({8, 6}, 8);
        DrawFrameObject(test.frame);
        EXPECT_EQ(LayerArt(), test.result) << "case " << &test - cases;
        EXPECT_TRUE(DisplayIsComposited());
    }
}

TEST(Objects, FramesFadeOnTheChosenSideOfEveryBand) {
    SetBrush(shapeSlot, {6, 100, 30, 100, 1, squareStyle, BrushFunction::Brightness});
    const std::pair<HardnessSide, std::vector<int>> cases[] = {
        {HardnessSide::Both, {85, 170, 255, 255, 170, 85}},
        {HardnessSide::Outer, {85, 85, 170, 170, 255, 255}},
        {HardnessSide::Inner, {255, 255, 170, 170, 85, 85}},
    };
    for (const auto& [side, inwards] : cases) {
        OpenBlank({21, 21}, 24);
        DrawFrameObject({.box = {0, 0, 21, 21}, .position = DrawPosition::Inside, .hardnessSide = side});
        const Rows rows = LayerRows();
        // Reads the six bands inwards from all four sides, halfway along each, away from the
        // mitred corners.
        for (int i = 0; i < 6; ++i)
            for (int pixel : {rows[i][10], rows[20 - i][10], rows[10][i], rows[10][20 - i]})
                EXPECT_EQ(pixel, inwards[i] * 0x010101);
    }
}

TEST(Objects, AFrameOnAFloatingPictureKeepsToItsInside) {
    OpenBlank({2, 2}, 24);
    SetBrush(shapeSlot, Solid(1));
    borderColors = {{{RGB(0, 0, 1)}, {RGB(0, 0, 2)}, {RGB(0, 0, 3)}, {RGB(0, 0, 4)}}};
    Picture floating = Picture::From(DibOf(24, {{9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}));
    *floating.Mask().At(1, 0) = 1;
    // Mask mode must not matter here: the floating picture's pixels are painted all the same. In
    // its mask y = 0 is the bottom row, where the masked pixel keeps its 9.
    maskPaintMode = true;
    DrawFrameObject({.box = {0, 0, 4, 3}, .colors = FrameColors::Border}, &floating);
    EXPECT_EQ(RowsOf(floating.Pixels()), (Rows{{1, 3, 3, 2}, {1, 9, 9, 2}, {1, 9, 4, 2}}));
    EXPECT_EQ(LayerRows(), (Rows{{0, 0}, {0, 0}}));
    EXPECT_EQ(MaskRows(), (Rows{{0, 0}, {0, 0}}));
}

// The exact outline is the system's, so these look along the axes.
TEST(Objects, EllipsesArePlacedAndFilled) {
    SetBrush(shapeSlot, Solid(3));
    // The box spans columns 3 to 13, and the ring includes column 3 in each position: it covers 2
    // to 4, 1 to 3, or 3 to 5.
    const std::pair<DrawPosition, std::string> cases[] = {
        {DrawPosition::Middle, "..1112222222111.."},
        {DrawPosition::Outside, ".111222222222111."},
        {DrawPosition::Inside, "...11122222111..."},
    };
    for (const auto& [position, axis] : cases) {
        OpenBlank({17, 17}, 8);
        drawPosition = position;
        ASSERT_TRUE(DrawEllipseObject({3, 3, 11, 11}, true));
        const Art art = LayerArt();
        EXPECT_EQ(art[8], axis);
        for (int y = 0; y < 17; ++y)
            EXPECT_EQ(art[y][8], axis[y]);
        EXPECT_EQ(art[2][2], '.');
        EXPECT_TRUE(DisplayIsComposited());
    }
}

TEST(Objects, EllipsesKeepToTheImageTheMaskAndTheirBox) {
    OpenBlank({6, 3}, 8);
    SetBrush(shapeSlot, Solid(1));
    *ActiveLayer().layerMask().At(1, 1) = 1;
    // The right edge lies at -4995 + 5000 = 5, so column 4 holds the outline and column 5 stays
    // empty.
    ASSERT_TRUE(DrawEllipseObject({-4995, -2499, 5000, 5001}, true));
    EXPECT_EQ(LayerArt(), (Art{"22221.", "2.221.", "22221."}));

    OpenBlank({6, 3}, 8);
    SetBrush(shapeSlot, Solid(6));
    drawPosition = DrawPosition::Inside;
    // A brush of 6 is thicker than the 2 by 1 box but may not paint beyond it.
    ASSERT_TRUE(DrawEllipseObject({2, 1, 2, 1}, false));
    EXPECT_EQ(LayerArt(), (Art{"......", "..11..", "......"}));
}

TEST(Objects, SelectionEdgesAreSoftenedOnlyByABrushOfSomeSize) {
    OpenBlank({5, 5}, 24);
    SetBrush(selectionSlot, Solid(1));
    SoftenRectangleEdge({1, 1, 3, 3});
    EXPECT_EQ(LayerRows()[1], (std::vector{0, 0, 0, 0, 0}));

    SetBrush(selectionSlot, Solid(2));
    SoftenRectangleEdge({1, 1, 3, 3});
    // The point lies beyond the last column, yet a dab 2 wide reaches column 4 and leaves the pen
    // colour there.
    SoftenOutline(std::array{Point{5, 3}});
    EXPECT_EQ(LayerRows()[2], (std::vector{0xC8C8C8, 0xC8C8C8, 0, 0xC8C8C8, penColor}));
    EXPECT_TRUE(DisplayIsComposited());
}

}  // namespace
