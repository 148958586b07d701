/*
 * Drives the bars of a running editor with window messages and with the real pointer, and judges
 * them by what shows: window positions, status text, tooltips and pixels. The fixture's helpers
 * turn a bar's name and a button's number into the messages a user would cause. Some of them
 * depend on where the pointer really is, so it has to be at rest before such a message is
 * delivered.
 */
#include "app/shell/bars/frame_bars.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

Point OnScreen(HWND window, Point point) {
    POINT moved{point.x, point.y};
    ClientToScreen(window, &moved);
    return {moved.x, moved.y};
}

// Takes the buttons as they lie in a bar docked at the top, so it suits bars in that layout only.
LPARAM Middle(int button) {
    const Rect square = ButtonRect(button, DockSide::Top);
    return MAKELPARAM(square.x + buttonSize / 2, square.y + buttonSize / 2);
}

// For a tenth of a second Wine may still report an earlier place, whose motion event has arrived late.
void RestPointerAt(Point point) {
    // Every try sets the pointer again and looks 120 ms later, when a late event has had time to
    // arrive.
    EXPECT_TRUE(WaitUntil([=] {
        SetCursorPos(point.x, point.y);
        Sleep(120);
        return CursorPosition() == point;
    }));
}

class Bars : public EditorTest {
protected:
    // The MDI client takes the room that the docked bars leave, so this has to be asked anew after
    // a bar has moved.
    Rect Workspace() { return WindowRect(FindWindowEx(frame, nullptr, "MDIClient", nullptr)); }

    // Close to an edge of the frame, where a bar docks whichever others are docked there.
    Point NearEdge(DockSide side) {
        constexpr int belowMenu = 50, inside = 15;
        const Rect free = Workspace(), all = WindowRect(frame);
        const Point middle{free.x + free.width / 2, free.y + free.height / 2};
        const Point points[] = {{middle.x, all.y + belowMenu},
                                {middle.x, all.Bottom() - inside},
                                {all.x + inside, middle.y},
                                {all.Right() - inside, middle.y}};
        // The points above must stay in the order of DockSide's values.
        return points[static_cast<int>(side)];
    }

    // The timer message is delivered at once to begin the drag without the wait. The messages to
    // the frame carry no coordinates, so the drag goes by the pointer, which must already rest at
    // its goal.
    void DragBar(const char* name, Point to) {
        RestPointerAt(OnScreen(Bar(name), {15, 15}));
        Deliver(Bar(name), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
        Deliver(frame, WM_TIMER, barDragTimer);
        RestPointerAt(to);
        Deliver(frame, WM_MOUSEMOVE, MK_LBUTTON);
        Deliver(frame, WM_LBUTTONUP);
    }

    // The side of the workspace that a docked bar lies beyond.
    std::optional<DockSide> SideOf(const char* name) {
        // A floating bar is no child of the frame and has no side.
        if (!IsChild(frame, Bar(name)))
            return std::nullopt;
        const Rect bar = WindowRect(Bar(name)), free = Workspace();
        // A bar as high as the thickness lies along the top or the bottom; otherwise it stands at
        // the left or the right.
        if (bar.height == barThickness)
            return bar.Bottom() <= free.y ? DockSide::Top : DockSide::Bottom;
        return bar.Right() <= free.x ? DockSide::Left : DockSide::Right;
    }

    void AddBarImage(const Dib& dib, const std::string& name) {
        WriteBmp(name, dib);
        PressButton(addBarImageButton);
        NextDialog().ChooseFile(folder.Path(name));
    }

    // The tooltip, while it is shown.
    HWND Tip() {
        const std::vector<HWND> tips = VisibleWindows(editor->Id(), "Static");
        return tips.empty() ? nullptr : tips.front();
    }

    // Passing over button 0 first makes the second move a change of button, even if the pointer
    // was last seen on the one asked for.
    std::string StatusOf(const char* name, int button) {
        Deliver(Bar(name), WM_MOUSEMOVE, 0, Middle(0));
        Deliver(Bar(name), WM_MOUSEMOVE, 0, Middle(button));
        return StatusText(0);
    }
};

}  // namespace

TEST_F(Bars, EachDocksOnEverySideFloatsAndHidesAndKeepsItsSideOverARestart) {
    using enum DockSide;
    const struct {
        const char* name;
        WORD toggle;
        DockSide last;
    } bars[] = {{"ToolBar", IDM_TOOL_BAR, Bottom},
                {"StyleBar", IDM_STYLE_BAR, Left},
                {"PaletteBar", IDM_PALETTE_BAR, Right},
                {"ImageBar", IDM_IMAGE_BAR, Right}};
    Open(RandomDib({8, 8}, 8));
    for (const auto& [name, toggle, last] : bars) {
        SCOPED_TRACE(name);
        // The ImageBar is last in the table because image mode hides the StyleBar, whose turn must
        // be over by then.
        if (toggle == IDM_IMAGE_BAR)
            PressButton(imageModeButton);
        // Top comes last, so that floating the bar below gives its thickness back to the
        // workspace's height.
        for (DockSide side : {Left, Bottom, Right, Top}) {
            DragBar(name, NearEdge(side));
            EXPECT_EQ(SideOf(name), side);
        }

        const int height = Workspace().height;
        // The x of the top point with the y of the left one is the middle of the workspace, far
        // from the edges.
        DragBar(name, {NearEdge(Top).x, NearEdge(Left).y});
        EXPECT_EQ(SideOf(name), std::nullopt);
        EXPECT_EQ(Workspace().height, height + barThickness);
        // Closing only hides the bar: its window can still be found, and the menu command shows it
        // again.
        Deliver(Bar(name), WM_CLOSE);
        EXPECT_FALSE(IsWindowVisible(Bar(name)));
        Command(toggle);
        EXPECT_TRUE(IsWindowVisible(Bar(name)));
        DragBar(name, NearEdge(last));
    }
    // Of the others, only the bar's partner narrows the band where it docks. The StyleBar is hidden in image mode.
    DragBar("ToolBar", {Workspace().Right() - 10, NearEdge(Right).y});
    EXPECT_EQ(SideOf("ToolBar"), std::nullopt);
    DragBar("ToolBar", NearEdge(Bottom));

    Quit();
    Open(RandomDib({8, 8}, 8));
    for (const auto& [name, toggle, last] : bars) {
        // The new run doesn't start in image mode, so the ImageBar has to be brought up again
        // before its side is read.
        if (toggle == IDM_IMAGE_BAR)
            PressButton(imageModeButton);
        EXPECT_EQ(SideOf(name), last) << name;
    }
}

TEST_F(Bars, AGreyedButtonAndAPressThatLeavesItsButtonDoNothing) {
    Start();
    for (int button = saveImageButton; button <= bitsPerPixelButton; ++button)
        ClickBarButton(Bar("ToolBar"), button);
    for (const char* name : {"StyleBar", "ImageBar", "PaletteBar"})
        for (int button = 1; button <= moveDownButton; ++button)
            ClickBarButton(Bar(name), button);
    // Image mode would have hidden the StyleBar, so its presence shows that no click got through.
    EXPECT_TRUE(IsWindowVisible(Bar("StyleBar")));
    EXPECT_EQ(StatusOf("ToolBar", saveImageButton), "Saves the active document");

    const HWND bar = Bar("ToolBar");
    // The press is given up as soon as the pointer leaves the button; coming back before the
    // release doesn't revive it.
    Deliver(bar, WM_LBUTTONDOWN, MK_LBUTTON, Middle(newImageButton));
    Deliver(bar, WM_MOUSEMOVE, MK_LBUTTON, Middle(openImageButton));
    Deliver(bar, WM_MOUSEMOVE, MK_LBUTTON, Middle(newImageButton));
    Deliver(bar, WM_LBUTTONUP, 0, Middle(newImageButton));
    EXPECT_FALSE(OpenDialog(editor->Id()));

    // An ordinary click does open the dialog, which shows that the press above failed only because
    // it had left the button.
    PressButton(newImageButton);
    NextDialog().Close(IDCANCEL);
}

TEST_F(Bars, ATipWaitsASecondStaysForFourAndFollowsTheCursorAtOnce) {
    // A timer never fires early; the tick counts in steps of up to 16 ms.
    constexpr ULONGLONG delay = 1000, display = 4000, tick = 16;
    constexpr UINT_PTR delayTimer = 3744;
    Start();
    const HWND bar = Bar("ToolBar");
    const auto restOn = [&](int button) {
        const Point point = OnScreen(bar, ButtonRect(button, DockSide::Top).Origin() + Point{12, 12});
        RestPointerAt(point);
        return point;
    };

    // The clock starts before the pointer is moved, so the time measured can only be longer than
    // the tip's own delay.
    ULONGLONG start = GetTickCount64();
    const Point cursor = restOn(openImageButton);
    ASSERT_TRUE(WaitUntil([&] { return Tip() != nullptr; }));
    EXPECT_GE(GetTickCount64() - start, delay - tick);
    EXPECT_EQ(WindowText(Tip()), "Open");
    EXPECT_EQ(WindowRect(Tip()).Origin(), (cursor + Point{0, 20}));

    start = GetTickCount64();
    restOn(saveImageButton);
    // There is no waiting here: a tip already shown must have moved on to the next button by the
    // time the pointer has settled.
    ASSERT_TRUE(Tip());
    EXPECT_EQ(WindowText(Tip()), "Save");
    EXPECT_TRUE(WaitUntil([&] { return !Tip(); }));
    EXPECT_GE(GetTickCount64() - start, display - tick);

    // The cursor rests on Save when the delay for New ends.
    Deliver(bar, WM_MOUSEMOVE, 0, Middle(newImageButton));
    // Delivering the timer by hand brings about the late case for certain: the bar last heard of
    // New, while the real pointer is over Save.
    Deliver(bar, WM_TIMER, delayTimer);
    EXPECT_FALSE(Tip());
}

TEST_F(Bars, ZoomModeAndMaskPaintingCombineWithTheTools) {
    Open(DibOf(24, {{0x102030, 0x102030, 0x405060}}));
    SetRoleRgb(penRole, 0x123456);
    PressButton(fillToolButton);
    PressButton(zoomModeButton);
    // Zoom mode takes the click although the fill tool is chosen, so the view grows by one step
    // and no pixel changes.
    ClickImage({0, 0});
    EXPECT_EQ(View().slotZoom, actualSizeZoom + 1);
    Command(IDM_ZOOM_IN_ACTUAL);

    PressButton(zoomModeButton);
    ClickImage({0, 0});
    EXPECT_TRUE(Shows(DibOf(24, {{0x123456, 0x123456, 0x405060}})));
    PressButton(undoBackButton);

    PressButton(maskPaintButton);
    PressButton(fillToolButton);
    ClickImage({2, 0});
    // A masked pixel is shown inverted: 0xFFFFFF - 0x405060 = 0xBFAF9F.
    EXPECT_TRUE(Shows(DibOf(24, {{0x102030, 0x102030, 0xBFAF9F}})));

    // The airbrush ends mask painting, and a second press of a tool's button leaves none.
    PressButton(airbrushToolButton);
    PressButton(fillToolButton);
    PressButton(fillToolButton);
    ClickImage({0, 0});
    EXPECT_TRUE(Shows(DibOf(24, {{0x102030, 0x102030, 0xBFAF9F}})));
    PressButton(fillToolButton);
    ClickImage({0, 0});
    // The fill lays down the pen's colour again instead of mask, and the third pixel keeps the
    // mask it was given.
    EXPECT_TRUE(Shows(DibOf(24, {{0x123456, 0x123456, 0xBFAF9F}})));
}

TEST_F(Bars, StoredImagesArePastedChangedKeptAndRemoved) {
    Open(DibOf(24, {{1, 2, 3}, {4, 5, 6}}));
    PressButton(imageModeButton);
    AddBarImage(DibOf(24, {{0x101010, 0x202020}}), "stamp.bmp");
    EXPECT_EQ(StatusOf("ImageBar", firstImageButton), "Loaded image 0: " + folder.Path("stamp.bmp"));

    PressButton(firstImageButton);
    PressButton(nextColorsButton);
    // The changed colours, each component one higher, are stored in the bar, so the paste further
    // down brings 0x111111 and not 0x101010.
    PressButton(saveBarImageButton);
    PressButton(moveDownButton);
    EXPECT_EQ(StatusOf("ImageBar", firstImageButton), "Image 1 was not loaded");
    // The second press finds the bar at its first image already and must change nothing.
    PressButton(moveUpButton);
    PressButton(moveUpButton);
    // It is still latched, so this press takes the selection away.
    PressButton(firstImageButton);
    EXPECT_EQ(RowsOf(Saved().Pixels()), (Rows{{1, 2, 3}, {4, 5, 6}}));

    PressButton(firstImageButton);
    // Choosing another tool sets the floating selection down in the image, at the top left where
    // it was pasted.
    ChooseTool(penToolButton);
    EXPECT_EQ(RowsOf(Saved().Pixels()), (Rows{{0x111111, 0x212121, 3}, {4, 5, 6}}));

    PressButton(removeBarImageButton);
    // The first press has removed the image and left none selected, so this one can only complain.
    PressButton(removeBarImageButton);
    EXPECT_EQ(Answer(), "No image selected");
}
