/*
 * Paints with the mouse and compares the saved or shown picture with sheets of paper and ink
 * computed beforehand. The constructor writes known brushes into the settings before the editor
 * starts, and OpenAndDip opens a sheet and picks up the ink's colour from the well in its corner.
 * IsInked then compares the saved picture with a sheet that has ink in the given areas only, so
 * stray paint anywhere fails the test. Undo steps are counted exactly, because later strokes
 * expect a sheet without the earlier ones.
 */
#include "app/resources/dialogs/paint.h"

#include <cstring>

#include "app/paint/brush/tool_settings.h"
#include "app/paint/tools/tool_state.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

constexpr Bgr paper{200, 150, 100}, ink{30, 60, 90};
constexpr uint8_t paperIndex = 0, inkIndex = 1;
// The well is part of each sheet, so expected areas need not name it, and searches for ink have to
// paint it over first.
constexpr Rect inkWell{0, 0, 8, 8};

// Paper, with ink in the well and in these areas.
Dib Sheet(int depth, const std::vector<Rect>& inked = {}, Size size = {96, 64}) {
    Dib dib = Dib::Allocate(size.width, size.height, 8);
    dib.header.colors[paperIndex] = ToQuad(paper);
    dib.header.colors[inkIndex] = ToQuad(ink);
    FillBytes(dib.Pixels().TopDown().Part(inkWell), inkIndex);
    for (Rect area : inked)
        FillBytes(dib.Pixels().TopDown().Part(area), inkIndex);
    // A conditional expression does not move a local by itself, so without std::move this would
    // ask for a copy.
    return depth == 24 ? ShownColors(dib) : std::move(dib);
}

// Right and Bottom lie one past the last pixel, hence the - 1. The bands overlap at the corners,
// which does no harm when they are filled with one value.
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
        // The settings are copied as raw bytes, so this holds only while the file keeps its
        // BrushSettings, one for each tool slot, in a row from this offset.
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
        // The expected sheet is always made in 24 bits, whatever depth was opened, and takes its
        // size from the open image.
        return PixelsMatch(Saved().Pixels(), Sheet(24, areas, ImageSize()).Pixels());
    }

    void PaintWithEveryTool() {
        // The 3 pixel pen reaches one pixel beyond the drag from 20 to 30, so it covers 19 to 31,
        // which is 13 pixels, and three rows.
        const Rect stroke{19, 19, 13, 3};
        DragImage({{20, 20}, {24, 20}, {30, 20}});
        PressButton(shapesToolButton);
        // The drag passes through a wider box before it ends at 60, 50; nothing of that box may
        // remain.
        DragImage({{40, 30}, {70, 34}, {60, 50}});
        // In an enlarged view the box includes the pixel it ends on, which makes it one pixel
        // larger.
        const int side = View().Enlarged() ? 21 : 20;
        std::vector<Rect> inked = Outline({40, 30, side, side});
        inked.push_back(stroke);
        EXPECT_TRUE(IsInked(inked));

        PressButton(fillToolButton);
        ClickImage({50, 40});
        EXPECT_TRUE(IsInked({stroke, {40, 30, side, side}}));

        // Stroke, outline and fill are one step each, and the airbrush needs the sheet without
        // them.
        for (int step = 0; step < 3; ++step)
            Command(IDM_UNDO_BACK);
        PressButton(airbrushToolButton);
        ClickImage({80, 10});
        Dib sprayed = Saved();
        EXPECT_FALSE(PixelsMatch(sprayed.Pixels(), Sheet(24).Pixels()));
        // Which pixels the airbrush hits is not foretold. Painting its 10 pixel square over with
        // paper must give the plain sheet, so nothing may lie outside the square.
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
            // The menu's command numbers leave a gap of one before actual size, so from there on
            // one is added.
            Command(IDM_ZOOM_FIRST + zoom + (zoom >= actualSizeZoom));
            PaintWithEveryTool();
        }
}

TEST_F(Paint, LinesEllipsesAndCirclesLieWhereTheyWereDragged) {
    for (int depth : {24, 8}) {
        OpenAndDip(Sheet(depth), std::to_string(depth) + ".bmp");
        ChooseTool(shapesToolButton);
        SetSolidBrush(3);
        ChooseOption(shapeListId, ObjectShape::Line);
        DragImage({{20, 30}, {70, 10}, {50, 30}});
        // Only the last position counts: from 20 to 50 with a 3 pixel brush is 19 to 51, which is
        // 33 pixels.
        EXPECT_TRUE(IsInked({{19, 29, 33, 3}}));
        Command(IDM_UNDO_BACK);

        ChooseRole(brushRole);
        RightClickImage({2, 2});
        SetSolidBrush(1);
        // A circle is dragged from its centre.
        for (const auto& [shape, from, box, filled] :
             {std::tuple(ObjectShape::Ellipse, Point{20, 20}, Rect{20, 20, 50, 30}, false),
              std::tuple(ObjectShape::Circle, Point{50, 35}, Rect{30, 15, 40, 40}, true)}) {
            ChooseOption(shapeListId, shape);
            ChooseOption(filledListId, filled);
            DragImage({from, {70, 50}});
            Dib painted = Saved();
            // Ink in the well would stretch the bounds to the corner of the sheet.
            FillPixels(painted.Pixels().TopDown().Part(inkWell), paper);
            EXPECT_EQ(BoundsOfColor(painted, ink), box);
            // A round shape leaves the corner of its box free. The point 45, 35 is the ellipse's
            // middle and lies within the circle, so it tells hollow from filled.
            EXPECT_EQ(ColorAt(painted, box.Origin()), paper);
            EXPECT_EQ(ColorAt(painted, {45, 35}), filled ? ink : paper);
            Command(IDM_UNDO_BACK);
            EXPECT_TRUE(IsInked({}));
        }
        // The next depth dips for the pen again, so the pen's role must be current.
        ChooseRole(penRole);
    }
}

TEST_F(Paint, EveryShapePaintsItsOutlineIntoTheMaskAtEveryZoom) {
    OpenAndDip(Sheet(24));
    SendMessage(GetParent(ImageWindow()), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(ImageWindow()), 0);
    for (WORD zoom : {IDM_ZOOM_IN_ACTUAL - 1, IDM_ZOOM_OUT_ACTUAL + 2})
        for (int shape = 0; shape <= static_cast<int>(ObjectShape::Circle); ++shape) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", shape " << shape);
            Command(zoom);
            PressButton(shapesToolButton);
            // The first press sends the paint into the mask, and the second, after the drag,
            // returns it to the image.
            PressButton(maskPaintButton);
            ChooseOption(shapeListId, shape);
            DragImage({{40, 30}, {60, 50}});
            PressButton(maskPaintButton);

            // What the mask protects from a fill of all the paper is the outline.
            PressButton(fillToolButton);
            ChooseOption(fillStyleListId, FillStyle::Everywhere);
            ClickImage({90, 4});
            const Rect outline = BoundsOfColor(Saved(), paper);
            const Rect box =
                shape == static_cast<int>(ObjectShape::Circle) ? Rect{20, 10, 40, 40} : Rect{40, 30, 20, 20};
            // The outline must cover the box completely and may reach at most 2 pixels beyond it,
            // since its exact edge varies with shape and zoom.
            EXPECT_EQ(Intersection(outline, box), box);
            EXPECT_EQ(Union(outline, box.Grown(2)), box.Grown(2));
            // One step takes back the fill, and the other the mask.
            Command(IDM_UNDO_BACK);
            Command(IDM_UNDO_BACK);
        }
}

TEST_F(Paint, EachFillStyleReachesItsOwnNeighbours) {
    // Four pockets of paper in the ink: the seed, one beside it, one at its corner and one far away.
    constexpr Rect seed{30, 30, 1, 1}, beside{29, 30, 1, 1}, corner{31, 31, 1, 1}, apart{60, 10, 1, 1};
    const auto pockets = [](const std::vector<Rect>& open) {
        Dib dib = Sheet(24, {{0, 0, 96, 64}});
        for (Rect pocket : open)
            FillPixels(dib.Pixels().TopDown().Part(pocket), paper);
        return dib;
    };
    OpenAndDip(pockets({seed, beside, corner, apart}));
    PressButton(fillToolButton);
    // Pockets that stay paper, by the style's index: the first style spreads through edges, the
    // second through edges and corners, the third through corners only, and the last fills all of
    // them.
    const std::vector<Rect> leftOpen[] = {{corner, apart}, {apart}, {beside, apart}, {}};
    for (int style = 0; style < std::ssize(leftOpen); ++style) {
        ChooseOption(fillStyleListId, style);
        ClickImage(seed.Origin());
        EXPECT_TRUE(PixelsMatch(Saved().Pixels(), pockets(leftOpen[style]).Pixels())) << style;
        Command(IDM_UNDO_BACK);
    }
}

TEST_F(Paint, TheRectangleDialogChoosesSidesAndColours) {
    OpenAndDip(Sheet(24));
    PressButton(shapesToolButton);
    SetSolidBrush(2);
    ChooseOption(drawPositionListId, DrawPosition::Inside);
    ToolBrushWindow().Press(objectPropertiesButtonId);
    const Dialog dialog = NextDialog("Rectangle");
    dialog.Press(IDC_RECT_DRAW_LEFT);
    dialog.Press(IDC_RECT_DRAW_RIGHT);
    // The sides now take the dialog's own colours: the one picked below for the top, and black for
    // the bottom, which is left as it was.
    dialog.Press(IDC_RECT_USE_BRUSH_COLOR);
    dialog.Press(IDC_RECT_COLOR_UP);
    AnswerColorBox(0xFF8000);
    EXPECT_EQ(dialog.Text(IDC_RECT_TEXT_UP), "R=255, G=128, B=0");
    dialog.Close();

    DragImage({{20, 20}, {60, 50}});
    const Dib painted = Saved();
    // The corners belong to the upright bands.
    EXPECT_EQ(BoundsOfColor(painted, {0, 128, 255}), (Rect{21, 20, 38, 2}));
    EXPECT_EQ(BoundsOfColor(painted, {}), (Rect{21, 48, 38, 2}));
    // The left side was switched off, so its place in the box is still paper.
    EXPECT_EQ(ColorAt(painted, {20, 35}), paper);
}

TEST_F(Paint, AnUpperLayerTakesThePaintAndOpensItsMaskForIt) {
    OpenAndDip(Sheet(24));
    AddColoredLayer(0x00FF00, 100);
    // The new mask hides the whole green layer. Painting on the layer opens the mask just where
    // the paint goes, so the window shows ink on the sheet and no green.
    Ask(IDM_NEW_MASK).Close();
    DragImage({{20, 20}, {30, 20}});
    PressButton(shapesToolButton);
    DragImage({{40, 30}, {60, 50}});
    std::vector<Rect> inked = Outline({40, 30, 20, 20});
    inked.push_back({19, 19, 13, 3});
    EXPECT_TRUE(Shows(Sheet(24, inked)));

    PressButton(fillToolButton);
    ClickImage({50, 40});
    EXPECT_TRUE(Shows(Sheet(24, {inked.back(), {40, 30, 20, 20}})));
    // The main layer, which is what gets saved, has taken none of the paint.
    EXPECT_TRUE(IsInked({}));
    for (int step = 0; step < 3; ++step)
        Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(Sheet(24)));
}

TEST_F(Paint, AStrokeShowsAsItIsDrawnAndACommandEndsIt) {
    OpenAndDip(Sheet(24));
    const auto mouse = [&](UINT message, Point pixel, WPARAM keys = MK_LBUTTON) {
        const Point point = View().ToWindow(pixel);
        Deliver(ImageWindow(), message, keys, MAKELPARAM(point.x, point.y));
    };
    // A move without the button is no part of it, whichever kind of selection is chosen.
    ChooseOption(selectionTypeListId, SelectionType::Points);
    mouse(WM_LBUTTONDOWN, {20, 20});
    mouse(WM_MOUSEMOVE, {50, 20}, 0);
    mouse(WM_MOUSEMOVE, {20, 40});
    // The button is still down, so the stroke is seen before it is finished. From 20 to 40 the pen
    // covers rows 19 to 41, which is 23.
    EXPECT_TRUE(Shows(Sheet(24, {{19, 19, 3, 23}})));
    Command(IDM_UNDO_BACK);
    // The undo command has ended the stroke, so a further move with the button held must add
    // nothing.
    mouse(WM_MOUSEMOVE, {50, 40});
    EXPECT_TRUE(Shows(Sheet(24)));
    Command(IDM_UNDO_FORWARD);
    EXPECT_TRUE(Shows(Sheet(24, {{19, 19, 3, 23}})));
}

TEST_F(Paint, APaintedMaskProtectsFromTheFill) {
    OpenAndDip(Sheet(8));
    PressButton(maskPaintButton);
    // With the 3 pixel pen this covers the full width in rows 61 to 63, and the fill stops after
    // 61 rows.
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
    // Ink in the lowest rows at the left edge marks the end of the sheet, so the test can see when
    // scrolling has arrived there.
    const Rect foot{0, 1992, 8, 8};
    OpenAndDip(Sheet(8, {foot}, {64, 2000}));
    PressButton(shapesToolButton);
    const HWND window = ImageWindow();
    const Point anchor = View().ToWindow(Point{20, 20});
    const LPARAM below = MAKELPARAM(anchor.x + 20, ClientRect(window).Bottom() + 400);
    Deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(anchor.x, anchor.y));
    // Only this one move is sent, 400 pixels below the window; the view has to go on scrolling
    // without further messages.
    Deliver(window, WM_MOUSEMOVE, MK_LBUTTON, below);
    const Rect lastRow{View().viewRect.x, ClientRect(window).Bottom() - 2, 1, 1};
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixels(window, lastRow).Pixels().RowOf<Bgr>(0)[0] == ink; }));
    // The button must not be released before the end is in view, or the rectangle would stop short
    // of row 2000.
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
    // The right click at the smallest zoom must change nothing, so that one click leads to exactly
    // one step above it.
    EXPECT_EQ(View().slotZoom, smallestZoom + 1);
    Command(IDM_ZOOM_LAST);
    Click(ImageWindow(), point);
    EXPECT_EQ(View().slotZoom, largestZoom);
}

}  // namespace
