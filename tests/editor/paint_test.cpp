#include <cstring>

#include "app/paint/brush/tool_settings.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

constexpr Bgr paper{200, 150, 100}, ink{30, 60, 90};
constexpr uint8_t paperIndex = 0, inkIndex = 1;
constexpr Rect inkWell{0, 0, 8, 8};

// Paper, with ink in the well and in these areas.
Dib Sheet(int depth, const std::vector<Rect>& inked = {}, Size size = {96, 64}) {
    Dib dib = Dib::Allocate(size.width, size.height, 8);
    dib.header.colors[paperIndex] = ToQuad(paper);
    dib.header.colors[inkIndex] = ToQuad(ink);
    FillBytes(dib.Pixels().TopDown().Part(inkWell), inkIndex);
    for (Rect area : inked)
        FillBytes(dib.Pixels().TopDown().Part(area), inkIndex);
    return depth == 24 ? ShownColors(dib) : std::move(dib);
}

std::vector<Rect> Outline(Rect box) {
    return {{box.x, box.y, box.width, 1},
            {box.x, box.Bottom() - 1, box.width, 1},
            {box.x, box.y, 1, box.height},
            {box.Right() - 1, box.y, 1, box.height}};
}

class Paint : public EditorTest {
protected:
    // Solid square brushes: 3 pixels for the pen, 10 for the airbrush and 1 for the rest.
    Paint() {
        constexpr size_t brushesOffset = 288;
        std::array<BrushSettings, toolSlotCount> brushes;
        brushes.fill({.opacity = 100, .hardness = 100, .intensity = 100});
        brushes[penSlot].size = 3;
        brushes[airbrushSlot].size = 10;
        Bytes settings = ReadBytes("korvelt.cfg");
        std::memcpy(&settings.at(brushesOffset), &brushes, sizeof brushes);
        WriteBytes("korvelt.cfg", settings);
    }

    // Leaves the pen current, with the ink's colour.
    void OpenAndDip(const Dib& sheet, const std::string& name = "picture.bmp") {
        Open(sheet, name);
        ChooseTool(penToolButton);
        RightClickImage({2, 2});
    }

    testing::AssertionResult IsInked(const std::vector<Rect>& areas) {
        return PixelsMatch(Saved().Pixels(), Sheet(24, areas, ImageSize()).Pixels());
    }

    void PaintWithEveryTool() {
        const Rect stroke{19, 19, 13, 3};
        DragImage({{20, 20}, {24, 20}, {30, 20}});
        PressButton(shapesToolButton);
        DragImage({{40, 30}, {70, 34}, {60, 50}});
        const int side = View().Enlarged() ? 21 : 20;
        std::vector<Rect> inked = Outline({40, 30, side, side});
        inked.push_back(stroke);
        EXPECT_TRUE(IsInked(inked));

        PressButton(fillToolButton);
        ClickImage({50, 40});
        EXPECT_TRUE(IsInked({stroke, {40, 30, side, side}}));

        for (int step = 0; step < 3; ++step)
            Command(IDM_UNDO_BACK);
        PressButton(airbrushToolButton);
        ClickImage({80, 10});
        Dib sprayed = Saved();
        EXPECT_FALSE(PixelsMatch(sprayed.Pixels(), Sheet(24).Pixels()));
        FillPixels(sprayed.Pixels().TopDown().Part({75, 5, 10, 10}), paper);
        EXPECT_TRUE(PixelsMatch(sprayed.Pixels(), Sheet(24).Pixels()));
        Command(IDM_UNDO_BACK);
        EXPECT_TRUE(IsInked({}));
    }
};

TEST_F(Paint, EveryToolPaintsAndIsUndoneAtEveryZoomAndDepth) {
    for (int depth : {24, 8})
        for (int zoom : {actualSizeZoom - 1, actualSizeZoom, actualSizeZoom + 2}) {
            const std::string name = "depth" + std::to_string(depth) + "zoom" + std::to_string(zoom) + ".bmp";
            SCOPED_TRACE(name);
            OpenAndDip(Sheet(depth), name);
            SendMessage(GetParent(ImageWindow()), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(ImageWindow()), 0);
            Command(IDM_ZOOM_FIRST + zoom + (zoom >= actualSizeZoom));
            PaintWithEveryTool();
        }
}

TEST_F(Paint, AStrokeShowsAsItIsDrawnAndACommandEndsIt) {
    OpenAndDip(Sheet(24));
    const auto mouse = [&](UINT message, Point pixel) {
        const Point point = View().ToWindow(pixel);
        Deliver(ImageWindow(), message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    };
    mouse(WM_LBUTTONDOWN, {20, 20});
    mouse(WM_MOUSEMOVE, {20, 40});
    EXPECT_TRUE(Shows(Sheet(24, {{19, 19, 3, 23}})));
    Command(IDM_UNDO_BACK);
    mouse(WM_MOUSEMOVE, {50, 40});
    EXPECT_TRUE(Shows(Sheet(24)));
    Command(IDM_UNDO_FORWARD);
    EXPECT_TRUE(Shows(Sheet(24, {{19, 19, 3, 23}})));
}

TEST_F(Paint, APaintedMaskProtectsFromTheFill) {
    OpenAndDip(Sheet(8));
    PressButton(maskPaintButton);
    DragImage({{1, 62}, {94, 62}});
    PressButton(maskPaintButton);
    PressButton(fillToolButton);
    ClickImage({50, 30});
    EXPECT_TRUE(IsInked({{0, 0, 96, 61}}));

    Command(IDM_UNDO_BACK);
    Command(IDM_UNDO_BACK);
    ClickImage({50, 30});
    EXPECT_TRUE(IsInked({{0, 0, 96, 64}}));
}

TEST_F(Paint, ABandScrollsTheViewAndKeepsItsAnchor) {
    const Rect foot{0, 1992, 8, 8};
    OpenAndDip(Sheet(8, {foot}, {64, 2000}));
    PressButton(shapesToolButton);
    const HWND window = ImageWindow();
    const Point anchor = View().ToWindow(Point{20, 20});
    const LPARAM below = MAKELPARAM(anchor.x + 20, ClientRect(window).Bottom() + 400);
    Deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(anchor.x, anchor.y));
    Deliver(window, WM_MOUSEMOVE, MK_LBUTTON, below);
    const Rect lastRow{View().viewRect.x, ClientRect(window).Bottom() - 2, 1, 1};
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixels(window, lastRow).Pixels().RowOf<Bgr>(0)[0] == ink; }));
    Deliver(window, WM_LBUTTONUP, 0, below);
    std::vector<Rect> inked = Outline(Rect::FromEdges(20, 20, 40, 2000));
    inked.push_back(foot);
    EXPECT_TRUE(IsInked(inked));
}

TEST_F(Paint, TheZoomToolStopsAtBothEnds) {
    Open(Sheet(24));
    const Point point{30, 30};
    RightClick(ImageWindow(), point);
    EXPECT_EQ(View().slotZoom, actualSizeZoom - 1);
    Command(IDM_ZOOM_FIRST);
    RightClick(ImageWindow(), point);
    Click(ImageWindow(), point);
    EXPECT_EQ(View().slotZoom, smallestZoom + 1);
    Command(IDM_ZOOM_LAST);
    Click(ImageWindow(), point);
    EXPECT_EQ(View().slotZoom, largestZoom);
}

}  // namespace
