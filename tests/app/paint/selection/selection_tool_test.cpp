/*
 * Plays mouse events to the selection and crop tools and checks the resulting boxes and pixels. A
 * test opens an image in a hidden window, sets the global currentTool and, for selections,
 * selectionType, and then drags in image pixels, which Mouse turns into window positions by the
 * current zoom and scroll. Selections are drawn, dragged from inside, dropped with the right
 * button and undone. Crop first only adjusts its rectangle, and CropImage then applies it.
 */
#include "app/paint/selection/selection_tool.h"

#include "app/paint/tools/tool_state.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "app/shell/view/image_window.h"
#include "tests/app/paint/selection/floating_image.h"

namespace {

// Never shown: it holds the mouse, and gives the view its size.
void OpenInWindow(Dib dib, int zoom, int side) {
    OpenForSelecting(std::move(dib));
    ActiveSlot().slotWindow =
        CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, side, side, nullptr, nullptr, nullptr, nullptr);
    // The window must be in the slot before this, as the view takes its size from it.
    SetZoom(zoom);
}

void Mouse(MouseEvent event, Point pixel) {
    ToolMouseEvent(ActiveSlot().slotWindow, ActiveSlot().view.ToWindow(pixel), event);
}

void DragTool(const std::vector<Point>& pixels) {
    Mouse(MouseEvent::LeftDown, pixels.front());
    // A move is sent at the first pixel too, so a click is also a press, a move and a release in
    // one place.
    for (Point pixel : pixels)
        Mouse(MouseEvent::Move, pixel);
    Mouse(MouseEvent::LeftUp, pixels.back());
}

void Select(SelectionType type, const std::vector<Point>& pixels) {
    selectionType = type;
    if (type != SelectionType::Points)
        return DragTool(pixels);
    for (Point pixel : pixels)
        DragTool({pixel});
    EXPECT_FALSE(floatActive());
    // The right button closes the outline. Its own position, pixel 0, 0, must not become a corner,
    // or the boxes below would start there.
    Mouse(MouseEvent::RightDown, {});
}

}  // namespace

TEST(SelectionTool, EachTypeIsLiftedMovedAndDroppedAtEveryZoom) {
    const struct {
        SelectionType type;
        std::vector<Point> path;
        Rect box, enlargedBox;  // an enlarged band takes in the pixel under the mouse
        bool takesTopRightCorner;
    } cases[] = {
        {SelectionType::Rectangle, {{4, 6}, {28, 26}}, {4, 6, 24, 20}, {4, 6, 25, 21}, true},
        {SelectionType::Circle, {{16, 16}, {26, 18}}, {6, 6, 20, 20}, {5, 5, 22, 22}, false},
        {SelectionType::Ellipse, {{4, 6}, {28, 26}}, {4, 6, 24, 20}, {4, 6, 25, 21}, false},
        {SelectionType::MultiLine, {{4, 6}, {28, 26}, {4, 26}}, {4, 6, 25, 21}, {4, 6, 25, 21}, false},
        {SelectionType::Points, {{4, 6}, {28, 26}, {4, 26}}, {4, 6, 25, 21}, {4, 6, 25, 21}, false},
    };
    // The step of 30 is more than the widest box, 25, so the moved selection cannot cover its own
    // hole. The point lies within each of the shapes.
    constexpr Point inside{12, 18}, step{30, 10};
    currentTool = Tool::Selection;
    for (const auto& [zoom, depth] :
         {std::pair{actualSizeZoom - 1, 8}, {actualSizeZoom, 24}, {actualSizeZoom + 3, 4}}) {
        // The same random picture is made twice, once to open and once to compare with.
        const Rows start = RowsOf(RandomDib({64, 48}, depth).Pixels());
        OpenInWindow(RandomDib({64, 48}, depth), zoom, 400);
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", case " << &test - cases);
            Select(test.type, test.path);
            const Rect box = floatRect();
            // Dragging from 4 to 28 gives a width of 24 up to actual size and 25 when enlarged.
            // The drawn outlines contain their end pixels at any of these zooms.
            EXPECT_EQ(box, zoom > actualSizeZoom ? test.enlargedBox : test.box);

            DragTool({inside, inside + step});
            Mouse(MouseEvent::RightDown, inside + step);
            EXPECT_FALSE(floatActive() || mouseCaptured);
            const Rows rows = LayerRows();
            EXPECT_EQ(rows[inside.y][inside.x], brush);
            EXPECT_EQ(rows[inside.y + step.y][inside.x + step.x], start[inside.y][inside.x]);
            // The top right corner tells the shapes apart: a rectangle takes it, while round and
            // triangular ones leave it as it was.
            EXPECT_EQ(rows[box.y][box.Right() - 1], test.takesTopRightCorner ? brush : start[box.y][box.Right() - 1]);

            // The undo also readies the image for the next case, as the cases of one zoom share
            // it.
            UndoStep(UndoAction::Back);
            EXPECT_EQ(LayerRows(), start);
        }
    }
}

TEST(SelectionTool, AnOpenOutlineIsGivenUpWithTheMouse) {
    currentTool = Tool::Selection;
    selectionType = SelectionType::Points;
    OpenInWindow(RandomDib({40, 40}, 24), actualSizeZoom, 100);
    DragTool({{0, 0}});
    DragTool({{39, 0}});
    // Losing the mouse must forget both corners. If they lived on, the next box would stretch from
    // 0 to 39 instead of starting at 10, 10.
    EndToolCapture();

    Select(SelectionType::Points, {{10, 10}, {20, 10}, {20, 20}});
    EXPECT_EQ(floatRect(), (Rect{10, 10, 11, 11}));
}

TEST(Crop, TakesAllLayersAndMasksAfterScrollingPastTheView) {
    const Dib upper = RandomDib({250, 20}, 24, 2);
    OpenInWindow(RandomDib({300, 40}, 24), actualSizeZoom, 120);
    ASSERT_TRUE(AddLayer(NewLayer::Inserted, &upper));
    currentTool = Tool::Crop;

    Mouse(MouseEvent::LeftDown, {10, 5});
    // The position is worked out before any scrolling and then kept, like a mouse held still
    // outside the window. As the view scrolls beneath it, it reaches pixels further to the right.
    const Point pastEdge = ActiveSlot().view.ToWindow(Point{150, 30});
    ToolMouseEvent(ActiveSlot().slotWindow, pastEdge, MouseEvent::Move);
    for (int tick = 0; tick < 20; ++tick)
        OnAutoScrollTimer();
    ToolMouseEvent(ActiveSlot().slotWindow, pastEdge, MouseEvent::LeftUp);
    EXPECT_EQ(ActiveSlot().view.viewScroll.Right(), 300);

    // The bottom edge goes down, and then all of it up and partly off the image.
    DragTool({{270, 30}, {270, 35}});
    // The frame runs from 10, 5 to 300, 35 by now. Grabbed inside, it moves by 2 and -8 to 12, -3,
    // and cut to the image it leaves 12, 0, 288, 27.
    DragTool({{270, 20}, {272, 12}});
    CropImage();
    // The upper layer's picture is 250 wide, and 12 columns are cropped away, which leaves 238.
    constexpr Rect kept{12, 0, 288, 27}, image{0, 0, 238, 20};
    ASSERT_EQ(ActiveSlot().slotSize(), kept.Extent());
    EXPECT_TRUE(PixelsMatch(ActiveSlot().MainLayer().layerBits().TopDown(),
                            RandomDib({300, 40}, 24).Pixels().TopDown().Part(kept)));
    Layer& layer = ActiveSlot().layers[1];
    EXPECT_TRUE(
        PixelsMatch(layer.layerBits().TopDown().Part(image), upper.Pixels().TopDown().Part(image.Moved({12, 0}))));
    // These four pixels straddle the picture's lower right corner: one belongs to it, and the
    // three outside are masked.
    EXPECT_EQ(RowsOf(layer.layerMask().TopDown().Part({237, 19, 2, 2}).TopDown()), (Rows{{0, 1}, {1, 1}}));

    // Neither a used rectangle nor one without a pixel crops anything.
    CropImage();
    DragTool({{200, 5}, {200, 20}});
    CropImage();
    // A single undo brings back the old size, so the two idle crops have left no undo step.
    EXPECT_EQ(UndoStep(UndoAction::Back), UndoResult::NewSize);
    EXPECT_EQ(ActiveSlot().slotSize(), (Size{300, 40}));
}
