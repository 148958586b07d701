// The image window: zoom, scrolling, rulers, grid and its size.
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

// Tests drive a running editor with commands and window messages, then compare what it draws with
// pictures computed here. Most of them open a chart whose pixels encode their own coordinates, so
// a wrong scroll or zoom shows up as wrong colours. The fixture places the window, sends the input
// and works out the expected pixels from the editor's reported view. Window points count from the
// client area's corner, so picture positions add the ruler's width while the rulers are shown.
constexpr int ruler = 16;

// Each pixel's colour tells where it is.
Bgr ColorAt(Point pixel) {
    // The third byte holds the bits above the low eight, x in its lower half and y in its upper:
    // pixel (300, 600) gives 44, 88 and 1 | 2 << 4 = 33. Colours are distinct while both
    // coordinates stay below 4096.
    return {static_cast<uint8_t>(pixel.x), static_cast<uint8_t>(pixel.y),
            static_cast<uint8_t>(pixel.x >> 8 | pixel.y >> 8 << 4)};
}

// At 24 bits a row can be written as Bgr values, and TopDown() makes y = 0 the top row, as on the
// screen.
Dib DibFrom(Size size, auto colorAt) {
    Dib dib = Dib::Allocate(size.width, size.height, 24);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            dib.Pixels().TopDown().RowOf<Bgr>(y)[x] = colorAt(Point{x, y});
    return dib;
}

class ViewTest : public EditorTest {
protected:
    // In a window of 400 x 300.
    void OpenChart(Size size) {
        Open(DibFrom(size, ColorAt));
        PlaceWindow(ImageWindow(), {0, 0, 400, 300});
    }

    // The command numbers skip one right after actual size, so every level above it is sent one
    // higher.
    void Zoom(int zoom) { Command(static_cast<WORD>(IDM_ZOOM_FIRST + zoom + (zoom > actualSizeZoom))); }

    void Scroll(WORD request, WORD amount = 0) {
        // Both bars get the same request, so the tests expect equal steps across and down.
        for (UINT message : {WM_HSCROLL, WM_VSCROLL})
            Deliver(ImageWindow(), message, MAKEWPARAM(request, amount));
    }

    // The whole pixels of the chart that the view has room for. A reduced one shows the bottom left of each block.
    testing::AssertionResult ShowsChartFrom(Point scroll) {
        const Viewport view = View();
        // At a reduction by 4, for example, each block's row 3 is expected, not its row 0.
        const Point inBlock{0, view.Enlarged() ? 0 : view.Factor() - 1};
        return Shows(DibFrom(view.ToWindow(view.viewScroll.Extent()), [&](Point at) {
            return ColorAt(scroll + Point{view.ToImage(at.x), view.ToImage(at.y)} + inBlock);
        }));
    }

    // In pixels of the picture, not of the window; it holds only while the picture is at least as
    // large as the visible part.
    Point FarthestScroll() {
        const Size visible = View().viewScroll.Extent(), size = ImageSize();
        return {size.width - visible.width, size.height - visible.height};
    }

    // Reads a single pixel again and again, since the window may repaint some time after the
    // input.
    bool PixelBecomes(Point point, COLORREF color) {
        return WaitUntil([&] {
            return ScreenPixels(ImageWindow(), Rect::At(point, {1, 1})).Pixels().RowOf<Bgr>(0)[0] == ToBgr(color);
        });
    }
};

TEST_F(ViewTest, ALargePictureZoomsAndScrollsToEachEndAtEveryLevel) {
    OpenChart({8000, 6000});
    for (int zoom = smallestZoom; zoom <= largestZoom; ++zoom) {
        Zoom(zoom);
        ASSERT_EQ(View().slotZoom, zoom);
        // 9000 lies beyond both sides of the picture, so the view must stop at its end.
        Scroll(SB_THUMBTRACK, 9000);
        ASSERT_TRUE(ShowsChartFrom(FarthestScroll())) << "zoom " << zoom;
        Scroll(SB_LINEUP, 9000);
        ASSERT_TRUE(ShowsChartFrom({0, 0})) << "zoom " << zoom;
    }
}

TEST_F(ViewTest, ScrollsByLinesAndPagesAndTellsWhereTheMouseIs) {
    OpenChart({640, 480});
    Zoom(actualSizeZoom + 3);
    Scroll(SB_LINEUP);
    Scroll(SB_PAGEDOWN);
    Scroll(SB_LINEDOWN);
    Scroll(SB_LINEDOWN, 5);
    // The view must stay at 16, which the page and line steps reached, instead of going to 100.
    Scroll(SB_THUMBPOSITION, 100);
    EXPECT_TRUE(ShowsChartFrom({16, 16}));
    Deliver(ImageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(ruler + 43, ruler + 8));
    // At this level a picture pixel covers 4 window pixels: 43 / 4 = 10 and 8 / 4 = 2, each plus
    // the scroll of 16.
    EXPECT_EQ(StatusText(4), "26 x 18");
}

TEST_F(ViewTest, RulersCarryTicksAndFollowTheMouse) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE), tick = GetSysColor(COLOR_3DDKSHADOW);
    OpenChart({640, 480});
    Zoom(actualSizeZoom + 3);
    // Ticks stand 4 window pixels apart, one for each picture pixel. The one at 40, the tenth, is
    // longer and reaches row 11, which the one at 4 does not.
    for (const auto& [point, color] : {std::pair{Point{ruler + 4, 13}, tick},
                                       {{ruler + 5, 13}, face},
                                       {{ruler + 4, 11}, face},
                                       {{ruler + 40, 11}, tick},
                                       {{11, ruler + 40}, tick}})
        EXPECT_TRUE(PixelBecomes(point, color)) << point;

    // Both coordinates fall between ticks (45 and 46 past the ruler), so the marks invert the
    // plain face colour.
    Deliver(ImageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(61, 62));
    // A repaint keeps the marks, so that the next move erases them and does not draw them again.
    RedrawWindow(ImageWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(PixelBecomes({61, 13}, face ^ 0xFFFFFF));
    Deliver(ImageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(70, 62));
    EXPECT_TRUE(PixelBecomes({61, 13}, face));
    // The second move changed only x, so the mark on the vertical ruler stays.
    EXPECT_TRUE(PixelBecomes({13, 62}, face ^ 0xFFFFFF));

    Command(IDM_RULER);
    // Without rulers the picture starts at the window's corner: 13 / 4 = 3 and 62 / 4 = 15.
    EXPECT_TRUE(PixelBecomes({13, 62}, ToColorRef(ColorAt({3, 15}))));
}

TEST_F(ViewTest, TheGridMovesWithThePicture) {
    OpenChart({640, 480});
    Command(IDM_GRID);
    Scroll(SB_LINEDOWN, 7);
    EXPECT_TRUE(Shows(DibFrom({200, 100}, [](Point at) {
        // The lines keep to picture columns that are multiples of 50; scrolled by 7, the first
        // appears at window column 43.
        return (at.x + 7) % 50 == 0 ? ToBgr(RGB(6, 0, 0)) : ColorAt(at + Point{7, 7});
    })));
}

TEST_F(ViewTest, FitToImageGivesTheWindowThePicturesSizeWithinTheFrame) {
    OpenChart({250, 120});
    Zoom(largestZoom);
    Command(IDM_FIT_TO_IMAGE);
    EXPECT_EQ(WindowText(ImageWindow()), Format("View[1:1] - %s[250x120]", folder.Path("picture.bmp").c_str()));
    EXPECT_EQ(ClientRect(ImageWindow()).Extent(), (Size{ruler + 250, ruler + 120}));
    // The zoom tool is current, and the shipped settings let the window follow it.
    ClickImage({10, 10});
    EXPECT_EQ(ClientRect(ImageWindow()).Extent(), (Size{ruler + 500, ruler + 240}));

    Open(DibFrom({250, 3000}, ColorAt), "tall.bmp");
    Command(IDM_FIT_TO_IMAGE);
    EXPECT_EQ(ClientRect(ImageWindow()).width, ruler + 250);
    // 3000 rows do not fit, so the height, borders included, ends at that of the parent's client
    // area, while the width still fits the picture.
    EXPECT_EQ(WindowRect(ImageWindow()).height, ClientRect(GetParent(ImageWindow())).height);

    Deliver(ImageWindow(), WM_SYSCOMMAND, SC_MAXIMIZE);
    Ask(IDM_FIT_TO_IMAGE, "Warning");
    EXPECT_EQ(Answer(), "Window was maximized!!!");
}

TEST_F(ViewTest, AWindowThatIsNotActiveFollowsItsSizeToo) {
    const Dib small = RandomDib({40, 30}, 8);
    Open(small, "small.bmp");
    // Kept before the chart opens, so that the checks below still reach this window once the other
    // is active.
    const HWND first = ImageWindow();
    OpenChart({64, 48});
    Command(IDM_TILE);
    const Rect client = ClientRect(first);
    // Centred in the area beside the rulers: a client width of 416 gives (416 + 16 - 40) / 2 =
    // 196, which is 16 plus half of the 360 left over.
    const Point centred{(client.width + ruler - 40) / 2, (client.height + ruler - 30) / 2};
    EXPECT_TRUE(WaitUntil([&] {
        return SamePixels(ScreenPixels(first, Rect::At(centred, {40, 30})).Pixels(), ShownColors(small).Pixels());
    }));
}

}  // namespace
