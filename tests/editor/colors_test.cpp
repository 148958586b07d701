/*
 * Checks how colours are picked and edited through the palette strip, the spectrum, the colour map
 * and the mask dialog. A test opens a small bitmap, clicks at client coordinates worked out from
 * the cell layout, and reads the result from the third part of the status bar. Where pixels should
 * change too, the expected bitmap is altered in step and compared with the screen or the saved
 * file. Posted clicks and the colour box take effect later, so what follows them is waited for.
 */
#include "app/resources/dialogs/colors.h"

#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

constexpr int stripStart = 148, cellPitch = 20;

// Aims inside the cell shown at this place, which is the colour's index only while the strip is
// not scrolled. Cell 16 is at x = 148 + 320 + 9 = 477.
Point StripCell(int shown) {
    return {stripStart + shown * cellPitch + 9, 15};
}

// In either dialog's first row.
Point GridCell(int index) {
    return {17 + index * cellPitch, 17};
}

std::string IndexStatus(const Dib& dib, int index) {
    const RGBQUAD color = dib.header.colors[index];
    return Format("Index=%d,  R=%d  G=%d  B=%d", index, color.rgbRed, color.rgbGreen, color.rgbBlue);
}

class ColorRoles : public EditorTest {
protected:
    std::string ColorStatus() { return StatusText(2); }

    // Delivers the click timer's message by hand, so that the pick is finished without waiting for
    // the timer.
    void Pick(Point point) {
        Click(Bar("PaletteBar"), point);
        Deliver(Bar("PaletteBar"), WM_TIMER, clickWindowTimer);
    }

    // Posted, so that the two clicks follow each other at once.
    void PickTwice(Point point) {
        for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP})
            PostMessage(Bar("PaletteBar"), message, 0, MAKELPARAM(point.x, point.y));
    }

    // Polls, because the edit may still be under way when AnswerColorBox returns.
    bool StatusBecomes(const std::string& text) {
        return WaitUntil([&] { return ColorStatus() == text; });
    }
};

}  // namespace

TEST_F(ColorRoles, ThePaletteBarPicksTogglesAndEditsCellsAtEachDepth) {
    for (int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        Dib dib = RandomDib({8, 8}, depth);
        Open(dib, Format("depth%d.bmp", depth));
        Pick(StripCell(1));
        EXPECT_EQ(ColorStatus(), IndexStatus(dib, 1));
        // Only 256 colours reach a seventeenth cell. With 2 or 16 the click has to change nothing,
        // so index 1 stays.
        Pick(StripCell(16));
        EXPECT_EQ(ColorStatus(), IndexStatus(dib, depth == 8 ? 16 : 1));

        ChooseRole(transparentRole);
        Pick(StripCell(1));
        EXPECT_EQ(ColorStatus(), IndexStatus(dib, 0));
        RightClick(Bar("PaletteBar"), StripCell(0));
        PickTwice(StripCell(1));
        AnswerColorBox(0x123456);
        ASSERT_TRUE(StatusBecomes("Index=1,  R=18  G=52  B=86"));

        // Keeps the old entry for the check after the undo. RGB() puts red in the lowest byte and
        // RGBQUAD puts blue first, hence ToQuad.
        const RGBQUAD before = std::exchange(dib.header.colors[1], ToQuad(RGB(0x12, 0x34, 0x56)));
        EXPECT_TRUE(Shows(dib));
        PressButton(undoBackButton);
        dib.header.colors[1] = before;
        EXPECT_TRUE(Shows(dib));
        // The next depth begins by picking for the pen, so the bar must not stay on the
        // transparent colour.
        ChooseRole(penRole);
    }
}

TEST_F(ColorRoles, AHeldArrowScrollsToTheLastPageAndBack) {
    const Dib dib = RandomDib({8, 8}, 8);
    Open(dib);
    const HWND bar = Bar("PaletteBar");
    // The last cell that fits whole: a bar 800 wide would have (800 - 148) / 20 = 32 cells, the
    // last being 31.
    const int lastShown = (ClientRect(bar).width - stripStart) / cellPitch - 1;
    const auto hold = [&](int button) {
        constexpr WPARAM repeatTimer = 22;
        const LPARAM point = MAKELPARAM(ButtonRect(button, DockSide::Top).x + 9, 15);
        Deliver(bar, WM_LBUTTONDOWN, MK_LBUTTON, point);
        // The ticks stand in for the time the button is held. There are enough to reach the end of
        // the colours, where further ones must not scroll past it.
        for (int tick = 0; tick < 40; ++tick)
            Deliver(bar, WM_TIMER, repeatTimer);
        Deliver(bar, WM_LBUTTONUP, 0, point);
    };
    hold(colorsDownButton);
    Pick(StripCell(lastShown));
    EXPECT_EQ(ColorStatus(), IndexStatus(dib, 255));
    hold(colorsUpButton);
    Pick(StripCell(2));
    EXPECT_EQ(ColorStatus(), IndexStatus(dib, 2));
}

TEST_F(ColorRoles, TheSpectrumGivesTheColourThatItShows) {
    Open(RandomDib({8, 8}, 24));
    const HWND bar = Bar("PaletteBar");
    // The hundredth place's second lane from the bottom is block 401, which is 145 into the reds.
    const Point red{stripStart + 401, 17};
    EXPECT_TRUE(WaitUntil([&] {
        return RowsOf(ScreenPixels(bar, Rect::At(red, {1, 1})).Pixels()) == Rows{{0x910000}};
    }));
    // The drag ends at y = 100, yet the status has to keep the colour of the point before.
    Drag(bar, {StripCell(0), red, {red.x + 50, 100}});
    EXPECT_EQ(ColorStatus(), "Red 145, Green 0, Blue 0");

    SwitchRole(brushRole);
    ChooseRole(brushRole);
    Pick(red);
    EXPECT_EQ(ColorStatus(), "Red 0, Green 0, Blue 0");

    ChooseRole(penRole);
    Ask(IDM_SYSTEM_COLOR_BOX).Close(IDCANCEL);
    // Also shows that the pick made for the brush did not reach the pen.
    EXPECT_EQ(ColorStatus(), "Red 145, Green 0, Blue 0");
    PickTwice(StripCell(3));
    AnswerColorBox(0x010203);
    EXPECT_TRUE(StatusBecomes("Red 1, Green 2, Blue 3"));
}

TEST_F(ColorRoles, TheColorMapKeepsIndexesAtOkAndTakesEditsBackAtCancel) {
    Dib dib = RandomDib({3, 1}, 4);
    // All three pixels use entry 5, so the dialog counts 3 for it and one edit recolours the whole
    // picture.
    std::ranges::fill(dib.Pixels().Row(0), 5);
    Open(dib);
    SetRoleIndex(penRole, 5);

    const Dialog map = Ask(IDM_COLOR_MAP, "Korvelt - Image color map");
    EXPECT_EQ(map.Text(IDC_CELL_PIXELS), "Pixels in image=3");
    EXPECT_FALSE(map.Enabled(IDC_COLORMAP_UNDO) || map.Enabled(IDC_COLORMAP_CUSTOM));
    Deliver(map.window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(GridCell(5).x, GridCell(5).y));
    AnswerColorBox(0xFF8000);
    EXPECT_TRUE(Shows(DibOf(24, {{0xFF8000, 0xFF8000, 0xFF8000}})));
    EXPECT_TRUE(WaitUntil([&] { return map.Enabled(IDC_COLORMAP_UNDO); }));
    // Moves the choice to another cell, so that Cancel has both the pen's index and the colour to
    // take back.
    Click(map.window, GridCell(9));
    map.Close(IDCANCEL);
    EXPECT_EQ(ColorStatus(), IndexStatus(dib, 5));
    EXPECT_TRUE(Shows(dib));

    // The cancelled colour does not come back with the step before the next edit.
    SetRoleIndex(penRole, 2);
    ChooseTool(fillToolButton);
    ClickImage({0, 0});
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), ShownColors(dib).Pixels()));
}

TEST_F(ColorRoles, TheMaskDialogChecksItsRangeAndAddsAndClearsTheMask) {
    Open(DibOf(24, {{0x204060, 0x224062, 0x808080}}));
    Dialog dialog = Ask(IDM_COLOR_MASK, "Korvelt - Mask image color");
    dialog.Press(IDC_MASKCOLOR_CUSTOM);
    AnswerColorBox(0x204060);
    dialog.Type(IDC_MASKCOLOR_RANGE, "256");
    dialog.Press(IDOK);
    EXPECT_EQ(Answer(), "You must specify nearest Mask matches in range from 1 to 256");
    dialog.Type(IDC_MASKCOLOR_RANGE, "2");
    dialog.Close();
    // The mask inverts what matches: 0x20, 0x40, 0x60 become 0xDF, 0xBF, 0x9F. The second pixel is
    // 2 away in red and blue, which range 2 still takes in; the grey one is too far.
    EXPECT_TRUE(Shows(DibOf(24, {{0xDFBF9F, 0xDDBF9D, 0x808080}})));

    dialog = Ask(IDM_COLOR_MASK);
    dialog.Press(IDC_MASKCOLOR_CLEAR);
    dialog.Type(IDC_MASKCOLOR_RANGE, "");
    dialog.Close();
    EXPECT_TRUE(Shows(DibOf(24, {{0x204060, 0xDDBF9D, 0x808080}})));
}
