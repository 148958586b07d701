/*
 * Checks the tool window: which controls it shows for each tool, how typed and slid values reach
 * the brush, what the loupe shows and how the window rolls up. The helpers fetch the window afresh
 * at each call. What is painted on the screen comes some time after the event, so tests that read
 * a pane wait for it, while control states are checked at once.
 */
#include "app/paint/tools/tool_state.h"
#include "common/win/controls.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

Dib BlackPicture() {
    return Dib::Allocate(96, 64, 24);
}

class ToolBrushTest : public EditorTest {
protected:
    bool Visible(int id) { return IsWindowVisible(ToolBrushWindow().Control(id)); }
    std::optional<int> Chosen(int list) { return ComboSelection(ToolBrushWindow().window, list); }
    int Height() { return WindowRect(ToolBrushWindow().window).height; }

    Dib Pane(int id) {
        const HWND pane = ToolBrushWindow().Control(id);
        // Takes the pixels from the screen, not from the program's data, so the pane has to be
        // visible and already painted.
        return ScreenPixels(pane, ClientRect(pane));
    }
    void Hover(Point pixel) {
        const Point point = View().ToWindow(pixel);
        // Hands the message straight to the image window, leaving the real cursor where it is. The
        // message carries window coordinates, so the image pixel is converted first.
        Deliver(ImageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
};

TEST_F(ToolBrushTest, ShowsTheControlsOfTheCurrentTool) {
    Open(BlackPicture());
    const Dialog tools = ToolBrushWindow();
    EXPECT_TRUE(Visible(sizeEditId) && !tools.Enabled(sizeEditId) && !Visible(zoomListId));
    ShowTab(ToolBrushTab::Tools);
    EXPECT_TRUE(Visible(zoomListId) && !Visible(sizeEditId));
    // Checks both directions: the list sets the zoom of the view, and the menu command below moves
    // the list.
    ChooseOption(zoomListId, largestZoom);
    EXPECT_EQ(View().slotZoom, largestZoom);
    Command(IDM_ZOOM_FIRST + 3);
    EXPECT_EQ(Chosen(zoomListId), 3);

    // A tool that is chosen behind another tab counts all the same.
    ShowTab(ToolBrushTab::Eye);
    ChooseTool(shapesToolButton);
    ShowTab(ToolBrushTab::Tools);
    EXPECT_TRUE(Visible(shapeListId) && !Visible(zoomListId) && !Visible(loupeId) && !Visible(addMaskRadioId));
    EXPECT_FALSE(tools.Enabled(brushStyleListId));
    // An ellipse forces brush style 1 and locks the list, while a line unlocks it. Style 2 is then
    // refused with a message, and the list returns to 0.
    ChooseOption(shapeListId, ObjectShape::Ellipse);
    EXPECT_EQ(Chosen(brushStyleListId), 1);
    ChooseOption(shapeListId, ObjectShape::Line);
    EXPECT_TRUE(tools.Enabled(brushStyleListId));
    ChooseOption(brushStyleListId, 2);
    EXPECT_EQ(Answer(), "Custom Brushes are valid for a PEN, MASK and AIRBRUSH functions");
    EXPECT_EQ(Chosen(brushStyleListId), 0);

    PressButton(maskPaintButton);
    Command(IDM_CLEARING_MASK);
    EXPECT_TRUE(Visible(clearMaskRadioId) && tools.Checked(clearMaskRadioId) && !tools.Checked(addMaskRadioId));

    ChooseTool(selectionToolButton);
    EXPECT_TRUE(tools.Enabled(sizeEditId) && !tools.Enabled(stepEditId) && !Visible(clearMaskRadioId));
    tools.Type(intensityEditId, "77");
    // The rectangle keeps an intensity of its own, while ellipse and points share one. The 33
    // typed for the ellipse shows up for the points, and the 77 is back with the rectangle.
    ChooseOption(selectionTypeListId, SelectionType::Ellipse);
    EXPECT_EQ(tools.Text(intensityEditId), "10");
    tools.Type(intensityEditId, "33");
    ChooseOption(selectionTypeListId, SelectionType::Points);
    EXPECT_EQ(tools.Text(intensityEditId), "33");
    ChooseOption(selectionTypeListId, SelectionType::Rectangle);
    EXPECT_EQ(tools.Text(intensityEditId), "77");
}

TEST_F(ToolBrushTest, TypedAndSlidValuesReachTheTipAndOutliveTheEditor) {
    Open(BlackPicture());
    SetRoleRgb(penRole, 0xFFFFFF);
    ChooseTool(penToolButton);
    const Dialog tools = ToolBrushWindow();
    ChooseOption(brushStyleListId, 0);
    SetSolidBrush(1);
    // What the field shows and the size in use can differ: an empty field and 0 stay as typed but
    // count as 1, while 101 is corrected to 100. The last row leaves the size at 7 for the click
    // below.
    for (const auto& [typed, shown, size] :
         {std::tuple("x", "100", 100), {"101", "100", 100}, {"", "", 1}, {"0", "0", 1}, {"7", "7", 7}}) {
        tools.Type(sizeEditId, typed);
        EXPECT_EQ(tools.Text(sizeEditId), shown);
        EXPECT_EQ(TrackbarPosition(tools.window, sizeTrackbarId), size);
    }
    ClickImage({30, 30});
    // A tip of 7 pixels reaches 3 to each side of its middle, so a click at 30 covers 27..33.
    EXPECT_EQ(BoundsOfColor(Saved(), Gray(255)), (Rect{27, 27, 7, 7}));

    tools.Slide(sizeTrackbarId, 20);
    EXPECT_EQ(tools.Text(sizeEditId), "20");
    EXPECT_TRUE(WaitUntil([&] { return BoundsOfColor(Pane(brushPreviewId), Gray(255)).Extent() == Size{20, 20}; }));
    // Ends the program, so the size of 20 found after the next Open must have been stored.
    Quit();
    Open(BlackPicture());
    ChooseTool(penToolButton);
    EXPECT_EQ(ToolBrushWindow().Text(sizeEditId), "20");
}

TEST_F(ToolBrushTest, TheLoupeFollowsTheMouseUnlessItIsLocked) {
    constexpr Bgr red{0, 0, 255};
    Dib picture = BlackPicture();
    FillPixels(picture.Pixels().TopDown().Part({50, 30, 1, 1}), red);
    Open(picture);
    ShowTab(ToolBrushTab::Eye);
    // More presses than needed, to reach the greatest zoom, where one image pixel fills 16 by 16
    // pixels of the pane.
    for (int press = 0; press < 20; ++press)
        ToolBrushWindow().Press(eyeZoomInButtonId);
    const auto showsRedAt = [&](Rect place) {
        return WaitUntil([&] { return BoundsOfColor(Pane(loupeId), red) == place; });
    };

    // The marker takes the outermost pixels of what it is on.
    constexpr Rect middle{79, 111, 16, 16};
    Hover({50, 30});
    EXPECT_TRUE(showsRedAt(middle.Grown(-1)));
    // The mouse moves two pixels on, so the red one shifts by 2 * 16 = 32 the other way. The
    // marker has left it, and it shows at its full size.
    Hover({52, 32});
    EXPECT_TRUE(showsRedAt(middle.Moved({-32, -32})));
    // The right click locks the loupe. The picture then stays where it was, but the marker still
    // follows the mouse back onto the red pixel and covers its edge.
    RightClick(ToolBrushWindow().window, {100, 100});
    Hover({50, 30});
    EXPECT_TRUE(showsRedAt(middle.Moved({-32, -32}).Grown(-1)));
}

TEST_F(ToolBrushTest, RollsUpAndHides) {
    Open(BlackPicture());
    const Dialog tools = ToolBrushWindow();
    // Later heights are compared with this one because the caption's height depends on the system.
    const int whole = Height();
    tools.Press(rollUpButtonId);
    EXPECT_EQ(Height(), whole - 204);
    Hover({5, 5});
    // Moving over the image shrinks the rolled-up window by another 22 pixels. The mouse on its
    // caption opens it again.
    EXPECT_EQ(Height(), whole - 226);
    // The caption may have another height after a change of the system's colours.
    Deliver(frame, WM_SYSCOLORCHANGE);
    EXPECT_EQ(Height(), whole);
    Hover({5, 5});
    EXPECT_EQ(Height(), whole - 226);
    Deliver(tools.window, WM_NCMOUSEMOVE, HTCAPTION);
    EXPECT_EQ(Height(), whole);
    // Turns rolling up off, so the mouse over the image no longer shrinks the window.
    tools.Press(rollUpButtonId);
    Hover({5, 5});
    EXPECT_EQ(Height(), whole);

    // Closing only hides the window: the same handle must be visible again after the button is
    // pressed.
    Deliver(tools.window, WM_CLOSE);
    EXPECT_FALSE(IsWindowVisible(tools.window));
    PressButton(toolBrushButton);
    EXPECT_TRUE(IsWindowVisible(tools.window));
}

}  // namespace
