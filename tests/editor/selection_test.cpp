/*
 * Lifts parts of an image with each kind of selection outline, moves, stretches, fades, turns and
 * drops them, and compares the result with a picture built by hand. The expected picture is made
 * with Put and Fill on a copy of the start: the hole that the lift leaves, then the part at its
 * new place. A first drag draws the outline, later drags from inside it move the floating part,
 * and a right click or a command such as Copy drops it. Undo then has to bring back the start, and
 * the looping tests depend on that for their next round.
 */
#include <set>

#include "app/paint/tools/tool_state.h"
#include "app/resources/dialogs/color_effects.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

constexpr Size imageSize{120, 80};

// A part of one 24-bit bitmap is put on another, with its top-left corner at `to`.
void Put(const Dib& source, Rect part, Dib& target, Point to) {
    // Both views count rows from the top, as the image coordinates of the tests do, however the
    // bitmap is stored. The target part takes its size from the source part, so the two always
    // agree.
    CopyPixels(source.Pixels().TopDown().Part(part), target.Pixels().TopDown().Part(Rect::At(to, part.Extent())));
}

void Fill(Dib& target, Rect part, Bgr color) {
    FillPixels(target.Pixels().TopDown().Part(part), color);
}

// Through the system's input queue, so that the mouse goes wherever the capture sends it.
void RealMouse(HWND window, Point point, DWORD buttons = 0) {
    POINT place{point.x, point.y};
    // SetCursorPos takes screen coordinates. The relative move of zero that follows still puts an
    // event into the queue, together with any button flag.
    ClientToScreen(window, &place);
    SetCursorPos(place.x, place.y);
    mouse_event(MOUSEEVENTF_MOVE | buttons, 0, 0, 0, 0);
}

using SelectionTest = EditorTest;

TEST_F(SelectionTest, KeepsItsPlaceThroughZoomsAndIsStretchedThere) {
    const Dib start = RandomDib(imageSize, 24);
    Open(start);
    SetRoleRgb(brushRole, 0x102030);
    ChooseTool(selectionToolButton);
    DragImage({{10, 10}, {40, 30}});
    Command(IDM_ZOOM_IN_ACTUAL - 1);
    // Moves the part by {40, 30}, from {10, 10} to {50, 40}. Drags are given in image pixels, so
    // the same numbers hold at each zoom.
    DragImage({{20, 20}, {60, 50}});
    SendMessage(ImageWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Command(IDM_ZOOM_OUT_ACTUAL + 2);
    // Grabs the bottom edge at y = 60 and pulls it to 80, which doubles the height from 20 to 40.
    // The sideways movement must have no effect, as an edge stretches in one direction only.
    DragImage({{60, 60}, {0, 80}});
    Command(IDM_ZOOM_IN_ACTUAL);
    RightClickImage({60, 50});

    Dib expected = start.Clone();
    // The brush colour is written as red, green, blue, but Bgr starts with blue, hence the
    // reversed bytes.
    Fill(expected, {10, 10, 30, 20}, {0x30, 0x20, 0x10});
    // Each source row appears twice: rows 0 and 1 both come from source row 10, and rows 38 and 39
    // from row 29.
    for (int row = 0; row < 40; ++row)
        Put(start, {10, 10 + row / 2, 30, 1}, expected, {50, 40 + row});
    EXPECT_TRUE(Shows(expected));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), expected.Pixels()));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), start.Pixels()));
}

TEST_F(SelectionTest, AsksAboutOneThatLeavesTheViewAndAboutOneThatFloatsAtClosing) {
    const Dib start = RandomDib(imageSize, 8);
    const Dib colors = ShownColors(start);
    Open(start);
    ChooseTool(selectionToolButton);
    DragImage({{50, 40}, {70, 60}});
    // Saving first leaves the floating part as the reason for the question at closing. Cancel
    // keeps the window and the selection, which the next drag needs.
    Command(IDM_SAVE);
    Deliver(ImageWindow(), WM_CLOSE);
    EXPECT_TRUE(Answer(IDCANCEL).starts_with("Save graphics object"));

    // Moves the part by 80, so that it would start at x = 130 in an image 120 wide. Answering No
    // keeps it and puts it into the top-left corner.
    DragImage({{60, 50}, {140, 50}});
    EXPECT_EQ(Answer(IDNO), "Do you want to remove selected object");
    Dib expected = colors.Clone();
    // The hole is filled with the first palette entry.
    Fill(expected, {50, 40, 20, 20}, ToBgr(start.header.colors[0]));
    Put(colors, {50, 40, 20, 20}, expected, {0, 0});
    EXPECT_TRUE(Shows(expected));

    // Moves the part up by its whole height of 20, out of the image. This time Yes removes it, so
    // the corner shows its own pixels again while the hole stays.
    DragImage({{10, 10}, {10, -10}});
    Answer(IDYES);
    Put(colors, {0, 0, 20, 20}, expected, {0, 0});
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), expected.Pixels()));
}

TEST_F(SelectionTest, TheColourRegionIsMovedCutAndCleared) {
    Dib start = Dib::Allocate(imageSize.width, imageSize.height, 24);
    constexpr Rect patch{100, 0, 20, 30};
    constexpr Bgr red{0, 0, 255}, green{0, 255, 0};
    Fill(start, patch, red);
    Open(start);
    SetRoleRgb(brushRole, 0x00FF00);
    ChooseTool(colorRegionToolButton);

    for (WORD command : {IDM_COPY, IDM_CUT, IDM_CLEAR}) {
        // A click takes the connected area of the clicked colour, here the whole red patch, and
        // the drag carries it by {-60, 30}.
        ClickImage({110, 10});
        DragImage({{110, 10}, {50, 40}});
        Command(command);
        Dib expected = start.Clone();
        Fill(expected, patch, green);
        // Copy drops the red patch at its new place, Cut leaves the brush colour there too, and
        // Clear changes nothing but the hole.
        if (command != IDM_CLEAR)
            Fill(expected, patch.Moved({-60, 30}), command == IDM_CUT ? green : red);
        EXPECT_TRUE(PixelsMatch(Saved().Pixels(), expected.Pixels())) << command;
        Command(IDM_UNDO_BACK);
    }
}

TEST_F(SelectionTest, RoundAndDrawnOutlinesLiftWhatTheyEnclose) {
    constexpr Bgr red{0, 0, 255}, green{0, 255, 0};
    // Takes the part from x 10..50 to 65..105, clear of the red half that ends at 59, so what
    // lands can be told from what was there.
    constexpr Point move{55, 10};
    Dib start = Dib::Allocate(imageSize.width, imageSize.height, 24);
    Fill(start, {0, 0, 60, 80}, red);
    Open(start);
    SetRoleRgb(brushRole, 0x00FF00);
    ChooseTool(selectionToolButton);

    // Each outline has the box's bounds, takes in its middle and leaves out its top-left corner.
    constexpr Rect box{10, 10, 41, 41};
    constexpr Point middle{30, 32};
    const std::vector<Point> triangle{{30, 10}, {50, 50}, {10, 50}};
    for (SelectionType type :
         {SelectionType::Circle, SelectionType::Ellipse, SelectionType::MultiLine, SelectionType::Points}) {
        SCOPED_TRACE(static_cast<int>(type));
        ChooseOption(selectionTypeListId, type);
        Rect bounds = box;
        if (type == SelectionType::Circle) {
            // Drags from the centre outwards. The circle's radius comes to 20, so it covers 10..49
            // and its bounds are one pixel smaller than the box.
            DragImage({{30, 30}, {50, 35}});
            bounds = {10, 10, 40, 40};
        } else if (type == SelectionType::Ellipse) {
            // Right and Bottom lie one past the last pixel, so this drag ends at {51, 51} to cover
            // 10..50.
            DragImage({box.Origin(), {box.Right(), box.Bottom()}});
        } else if (type == SelectionType::MultiLine) {
            DragImage(triangle);
        } else {
            for (Point vertex : triangle)
                ClickImage(vertex);
            // The right click closes the outline here. A later one, with the part floating, drops
            // it.
            RightClickImage(middle);
        }
        DragImage({middle, middle + move});
        RightClickImage(middle + move);

        Dib moved = Saved();
        EXPECT_EQ(BoundsOfColor(moved, green), bounds);
        EXPECT_EQ(ColorAt(moved, middle), green);
        EXPECT_EQ(ColorAt(moved, box.Origin()), red);
        // Blackens the old red half, so that the only red left is the part that landed.
        Fill(moved, {0, 0, 60, 80}, {});
        EXPECT_EQ(BoundsOfColor(moved, red), bounds.Moved(move));
        // The corner must still be black where the part landed: the outline's shape is moved, not
        // the box around it.
        EXPECT_EQ(ColorAt(moved, box.Origin() + move), Bgr{});
        Command(IDM_UNDO_BACK);
        EXPECT_TRUE(PixelsMatch(Saved().Pixels(), start.Pixels()));
    }
}

TEST_F(SelectionTest, TheFadeTrackbarLetsTheBackgroundThrough) {
    Dib start = Dib::Allocate(imageSize.width, imageSize.height, 24);
    Fill(start, {0, 0, 60, 80}, {0, 0, 255});
    Fill(start, {60, 0, 60, 80}, {255, 0, 0});
    Open(start);
    // With the brush role switched, the lifted place keeps its red, so the expected picture
    // changes only where the part is dropped.
    SwitchRole(brushRole);
    ChooseTool(selectionToolButton);
    const Dialog tools = ToolBrushWindow();
    tools.Slide(fadeTrackbarId, 100);
    // Nothing is selected yet, so both trackbars must jump back to their rest positions, 0 for the
    // fade and 360 for the degrees.
    tools.Slide(degreesTrackbarId, 100);
    EXPECT_EQ(StatusText(0), "Valid only for a Selected, 24 bit image");
    EXPECT_EQ(TrackbarPosition(tools.window, fadeTrackbarId), 0);
    EXPECT_EQ(TrackbarPosition(tools.window, degreesTrackbarId), 360);

    DragImage({{10, 10}, {40, 30}});
    DragImage({{20, 20}, {80, 40}});
    tools.Slide(fadeTrackbarId, 200);
    // The fade is worked out from the lifted pixels each time and does not add up. At 100 of 255,
    // red keeps 155 and the blue below gives 100, whatever the 200 before it did.
    tools.Slide(fadeTrackbarId, 100);
    RightClickImage({80, 40});
    Fill(start, {70, 30, 30, 20}, {100, 0, 155});
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), start.Pixels()));
    EXPECT_EQ(TrackbarPosition(tools.window, fadeTrackbarId), 0);
}

TEST_F(SelectionTest, TheDegreesTrackbarTurnsItFromWhatWasLastApplied) {
    // The trackbar rests at 360, so 450 is 90 degrees past it.
    constexpr int quarterTurn = 450;
    constexpr Bgr red{0, 0, 255};
    constexpr Size lying{40, 20}, upright{20, 40};
    Dib start = Dib::Allocate(imageSize.width, imageSize.height, 24);
    Fill(start, Rect::At({20, 20}, lying), red);
    Open(start);
    ChooseTool(selectionToolButton);
    DragImage({{20, 20}, {60, 40}});
    const Dialog tools = ToolBrushWindow();
    const auto redSize = [&] { return BoundsOfColor(Saved(), red).Extent(); };

    tools.Slide(degreesTrackbarId, quarterTurn);
    EXPECT_EQ(redSize(), upright);
    tools.Press(undoDeformButtonId);
    EXPECT_EQ(redSize(), lying);
    tools.Slide(degreesTrackbarId, quarterTurn);
    // Makes the turned part the new starting point and returns the trackbar to rest. The next
    // quarter turn therefore adds up to 180 degrees, and the part lies flat again.
    tools.Press(updateDeformButtonId);
    EXPECT_EQ(TrackbarPosition(tools.window, degreesTrackbarId), 360);
    tools.Slide(degreesTrackbarId, quarterTurn);
    EXPECT_EQ(redSize(), lying);
}

TEST_F(SelectionTest, EveryShapedOneTakesEveryDeformationAndUndoTakesItBack) {
    constexpr Point middle{40, 40};
    const std::vector<Point> triangle{{40, 20}, {60, 56}, {16, 50}};
    const auto choose = [&](SelectionType type) {
        ChooseTool(selectionToolButton);
        ChooseOption(selectionTypeListId, type);
    };
    const std::function<void()> lifts[] = {
        [&] {
            choose(SelectionType::Circle);
            DragImage({middle, {60, 40}});
        },
        [&] {
            choose(SelectionType::Ellipse);
            DragImage({{16, 24}, {64, 56}});
        },
        [&] {
            choose(SelectionType::MultiLine);
            DragImage(triangle);
        },
        [&] {
            choose(SelectionType::Points);
            for (Point vertex : triangle)
                ClickImage(vertex);
            RightClickImage(middle);
        },
        [&] {
            ChooseTool(colorRegionToolButton);
            ClickImage(middle);
        },
    };

    for (const auto& [depth, zoom] : {std::pair{24, IDM_ZOOM_IN_ACTUAL - 1}, {4, IDM_ZOOM_OUT_ACTUAL + 2}}) {
        Dib start = RandomDib(imageSize, depth);
        // The two bars overlap around the middle and form a cross, so the click of the colour
        // region lifts an outline that is not a rectangle.
        Fill(start, {20, 32, 44, 14}, Gray(5));
        Fill(start, {30, 20, 16, 40}, Gray(5));
        Open(start, Format("%d.bmp", depth));
        Command(zoom);
        for (int lift = 0; lift < std::ssize(lifts); ++lift) {
            // Holds the untouched picture and each deformation of this outline so far. A failed
            // insert means that a command did nothing or gave the same result as an earlier one.
            std::set<Rows> looks{SavedRows()};
            for (WORD command = IDM_ROTATE; command <= IDM_SKEW_Y; ++command) {
                SCOPED_TRACE(Format("depth %d, outline %d, command %d", depth, lift, command));
                lifts[lift]();
                const Dialog dialog = Ask(command);
                dialog.Slide(IDC_SLIDER_VALUE, 560);
                dialog.Close();
                // Copy also drops the floating part, so the saved rows show it in place.
                Command(IDM_COPY);
                EXPECT_TRUE(looks.insert(SavedRows()).second);
                // One step for the dialog, and one for the drop.
                Command(IDM_UNDO_BACK);
                Command(IDM_UNDO_BACK);
                // Stops the test at once, since each later command has to start from the untouched
                // picture.
                ASSERT_EQ(SavedRows(), RowsOf(ShownColors(start).Pixels()));
            }
        }
    }
}

TEST_F(SelectionTest, TheRealMouseCarriesOneIntoAWindowOfAnotherDepth) {
    const Dib indexed = RandomDib(imageSize, 4);
    const Dib source = ShownColors(indexed);
    Open(indexed, "target.bmp");
    const HWND target = ImageWindow();
    PlaceWindow(target, Rect::At({300, 0}, WindowRect(target).Extent()));
    // View belongs to the current image, so the target's point has to be worked out before the
    // second window opens.
    const Point arrival = View().ToWindow(Point{70, 50});
    Open(source, "source.bmp");
    const HWND origin = ImageWindow();
    ChooseTool(selectionToolButton);
    DragImage({{10, 10}, {40, 30}});

    RealMouse(origin, View().ToWindow(Point{20, 20}), MOUSEEVENTF_LEFTDOWN);
    // The press passes through the input queue and takes effect later. Without the capture, the
    // next moves would go straight to the target window instead of the one being dragged from.
    ASSERT_TRUE(WaitUntil([&] {
        GUITHREADINFO info{sizeof info};
        return GetGUIThreadInfo(GetWindowThreadProcessId(origin, nullptr), &info) && info.hwndCapture == origin;
    }));
    RealMouse(target, arrival);
    ASSERT_TRUE(WaitUntil([&] { return ImageWindow() == target; }));
    RealMouse(target, arrival + Point{5, 3});
    // Both windows show the same colours, so the 24-bit source can also serve as the expected
    // picture of the 4-bit target.
    Dib expected = source.Clone();
    Put(source, {10, 10, 30, 20}, expected, {60, 43});
    RealMouse(target, arrival + Point{5, 3}, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Shows(expected));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), expected.Pixels()));

    // The file is still open with its changes, so this brings its window back and does not read
    // the file anew. The hole and the undo step are both still there.
    OpenFile("source.bmp");
    expected = source.Clone();
    Fill(expected, {10, 10, 30, 20}, {});
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), expected.Pixels()));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), source.Pixels()));
}

}  // namespace
