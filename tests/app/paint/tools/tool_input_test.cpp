/*
 * Sends mouse events to the tools and compares the pixels, masks, colours and undo steps that
 * result. Mouse finds the window point of an image pixel through the active slot's view, so an
 * image must be open and its view set first. DragTool plays a whole press, move and release, while
 * the interrupted stroke sends its events one by one. The current tool is a global that each test
 * sets before its mouse events.
 */
#include "app/paint/tools/tool_input.h"

#include "app/shell/colors/color_roles.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "tests/app/paint/easel.h"

namespace {

constexpr int reducedZoom = actualSizeZoom - 1, enlargedZoom = actualSizeZoom + 3;

// Never shown: it is only there to hold the mouse.
HWND Window() {
    static const HWND window =
        CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    return window;
}

// A blank palette image in a view that is scrolled by one pixel each way.
void OpenInView(int zoom) {
    OpenBlank({9, 7}, 4);
    ActiveSlot().view = {zoom, {30, 20, 100, 100}, {1, 1, 8, 6}};
}

// Pixel {5, 3} in a view scrolled to {1, 1} has the offset {4, 2}, which at actual size is the
// window point {34, 22}. Pixels outside the view give points outside viewRect.
void Mouse(MouseEvent event, Point pixel) {
    const Viewport& view = ActiveSlot().view;
    const Point offset = pixel - view.viewScroll.Origin();
    ToolMouseEvent(Window(), view.viewRect.Origin() + Point{view.ToWindow(offset.x), view.ToWindow(offset.y)}, event);
}

void DragTool(Point from, Point to) {
    Mouse(MouseEvent::LeftDown, from);
    Mouse(MouseEvent::Move, to);
    Mouse(MouseEvent::LeftUp, to);
    EXPECT_FALSE(mouseCaptured);
}

int StepsRecorded() {
    return undoRecords[activeSlot].current;
}

// Around all pixels that are not 0.
Rect PaintedArea() {
    const Rows rows = LayerRows();
    Rect area;
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x)
            if (rows[y][x] != 0)
                area = Union(area, {x, y, 1, 1});
    return area;
}

// Up to actual size a rectangle from {1, 1} to {5, 5} leaves out the end pixel and is 4 wide;
// enlarged it takes that pixel in and is 5 wide. The radius of the circle grows from 2 to 3 in the
// same way. The drag to {21, -9} is cut at the image and gives x 3 to 8 and y 0 to 2 at every
// zoom.
TEST(Tools, ShapesTakeThePlaceOfTheirBandAtEveryZoom) {
    currentTool = Tool::Shapes;
    SetBrush(shapeSlot, Solid(1));
    const struct {
        ObjectShape shape;
        Point from, to;
        Rect plain, enlarged;
    } cases[] = {
        {ObjectShape::Rectangle, {1, 1}, {5, 5}, {1, 1, 4, 4}, {1, 1, 5, 5}},
        {ObjectShape::Rectangle, {3, 3}, {21, -9}, {3, 0, 6, 3}, {3, 0, 6, 3}},
        {ObjectShape::Line, {1, 1}, {5, 3}, {1, 1, 5, 3}, {1, 1, 6, 4}},
        {ObjectShape::Ellipse, {1, 1}, {7, 5}, {1, 1, 6, 4}, {1, 1, 7, 5}},
        {ObjectShape::Circle, {3, 3}, {5, 3}, {1, 1, 4, 4}, {0, 0, 6, 6}},
    };
    for (const auto& test : cases)
        for (int zoom : {reducedZoom, actualSizeZoom, enlargedZoom}) {
            OpenInView(zoom);
            objectShape = test.shape;
            DragTool(test.from, test.to);
            EXPECT_EQ(PaintedArea(), zoom == enlargedZoom ? test.enlarged : test.plain)
                << "case " << &test - cases << " at zoom " << zoom;
            EXPECT_EQ(StepsRecorded(), 1);
        }
}

TEST(Tools, AnInterruptedStrokeIsRecordedAndAnInterruptedBandIsNot) {
    OpenInView(actualSizeZoom);
    SetBrush(shapeSlot, Solid(1));
    SetBrush(penSlot, Solid(1));
    for (Tool tool : {Tool::Shapes, Tool::Pen}) {
        currentTool = tool;
        Mouse(MouseEvent::LeftDown, {2, 2});
        Mouse(MouseEvent::Move, {4, 4});
        // The right press ends the drag: the band of the shapes tool is dropped, while the pen's
        // stroke up to {4, 4} stays. The late LeftUp must not draw on to {6, 6}.
        Mouse(MouseEvent::RightDown, {8, 1});
        EXPECT_FALSE(mouseCaptured);
        Mouse(MouseEvent::LeftUp, {6, 6});
    }
    currentTool = Tool::Shapes;
    DragTool({7, 1}, {7, 5});
    EXPECT_EQ(PaintedArea(), (Rect{2, 2, 3, 3}));
    EXPECT_EQ(StepsRecorded(), 1);
    EXPECT_EQ(ActiveSlot().slotColorIndex[penRole], 1);
}

TEST(Tools, TheFillShowsOnAnUpperLayer) {
    OpenImage(DibOf(24, {{9, 9, 9, 9}}));
    const Dib inserted = DibOf(24, {{5, 7, 7, 5}});
    ASSERT_TRUE(AddLayer(NewLayer::Inserted, &inserted));
    Slot& slot = ActiveSlot();
    slot.activeLayer = 1;
    slot.layers[1].layerPercent = 100;
    // Pixel 2 is masked but has the 7 that the fill starts from, so the fill must show there too.
    // Pixel 3 is masked and not filled, and still lets the 9 of the main layer through.
    CopyPixels(DibOf(8, {{0, 0, 1, 1}}).Pixels(), ActiveLayer().layerMask());
    slot.slotColorRgb[penRole] = RGB(0, 0, 200);
    slot.view.viewRect = {30, 20, 4, 1};
    currentTool = Tool::Fill;
    DragTool({1, 0}, {1, 0});
    EXPECT_EQ(DisplayRows(), (Rows{{5, 200, 200, 9}}));
}

TEST(Tools, TheFillSpreadsInItsStyleInPixelsOrInTheMask) {
    currentTool = Tool::Fill;
    const std::pair<FillStyle, Art> cases[] = {
        {FillStyle::FourNeighbours, {"11.3.3", "..3..."}},
        {FillStyle::EightNeighbours, {"11.1.3", "..1..."}},
        {FillStyle::Diagonals, {"31.1.3", "..1..."}},
        {FillStyle::Everywhere, {"11.1.1", "..1..."}},
    };
    for (const auto& [style, result] : cases) {
        OpenImage(DibOf(8, {{3, 3, 0, 3, 0, 3}, {0, 0, 3, 0, 0, 0}}));
        ActiveSlot().slotColorIndex[penRole] = 1;
        ActiveSlot().view.viewRect = {30, 20, 6, 2};
        fillStyle = style;
        // Pixel 6 lies just right of a view that is 6 wide, so this drag must neither paint nor
        // record a step.
        DragTool({6, 0}, {6, 0});
        DragTool({1, 0}, {1, 0});
        EXPECT_EQ(LayerArt(), result);
        EXPECT_EQ(StepsRecorded(), 1);
    }
    // Goes on with the image and style of the last case, where all former 3s are now 1. The fill
    // follows the layer's pixels and writes to the mask; had it followed the mask, which is all 0,
    // it would have covered everything.
    maskPaintMode = true;
    DragTool({0, 0}, {0, 0});
    EXPECT_EQ(MaskRows(), (Rows{{1, 1, 0, 1, 0, 1}, {0, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(StepsRecorded(), 2);
}

TEST(Tools, ARightClickPicksTheNearestPixelForTheRoleBeingEdited) {
    OpenImage(DibOf(24, {{1, 2}, {3, 0x102030}}));
    currentTool = Tool::Airbrush;
    paletteRole = brushRole;
    Mouse(MouseEvent::RightDown, {50, 50});
    EXPECT_EQ(ActiveSlot().slotColorRgb, (std::array<COLORREF, 3>{0, RGB(0x10, 0x20, 0x30), 0}));
}

}  // namespace
