/*
 * Drives the editor's effect, filter, separation and compare dialogs, and checks the pixels they
 * preview, show and save. A test opens a small picture, works a dialog through its controls, and
 * compares the outcome with rows worked out beforehand or with ImageMagick's result. Most of the
 * simple effects go through one shared routine that tries Cancel, then OK, then undo. The others
 * look at the preview pane, floating selections, undo steps and the files that are written. Steps
 * within a test build on one another, because the editor keeps its image and some dialog settings
 * between them.
 */
#include "app/resources/dialogs/color_effects.h"
#include "app/resources/dialogs/compare.h"
#include "app/resources/dialogs/filters.h"
#include "common/win/controls.h"
#include "common/win/paths.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

// The middle row of black, white and grey shows clamping and scaling plainly. The rows around it
// matter to effects that read neighbouring pixels.
const Rows picture{{0x102030, 0xC86432, 0x405060}, {0x000000, 0xFFFFFF, 0x808080}, {0x0A0B0C, 0x646464, 0x3264C8}};

// Whether a picture control comes to show these pixels in its middle, at their own size.
bool PaneShows(const Dialog& dialog, int id, const Rows& expected) {
    // DibOf serves here just to measure the rows. In a pane 200 pixels wide, a picture of 3 begins
    // at (200 - 3) / 2 = 98, and the whole-number division has to agree with the way the pane
    // centres it.
    const Size size = DibOf(24, expected).Extent(), pane = ClientRect(dialog.Control(id)).Extent();
    const Rect area = Rect::At({(pane.width - size.width) / 2, (pane.height - size.height) / 2}, size);
    return WaitUntil([&] { return RowsOf(ScreenPixels(dialog.Control(id), area).Pixels()) == expected; });
}

class Effects : public EditorTest {
protected:
    // Works a dialog twice: Cancel must leave nothing, and OK one undo step whose middle row is `expected`.
    void ExpectEffect(WORD command, const std::function<void(Dialog)>& work, const std::vector<int>& expected) {
        SCOPED_TRACE(command);
        // Cancel comes first, so the check at the top of the OK round is also the proof that
        // Cancel changed nothing.
        for (int button : {IDCANCEL, IDOK}) {
            EXPECT_EQ(SavedRows(), picture);
            const Dialog dialog = Ask(command);
            work(dialog);
            dialog.Close(button);
        }
        EXPECT_EQ(SavedRows()[1], expected);
        // A single undo has to bring the whole picture back, which also leaves it ready for the
        // next effect.
        Command(IDM_UNDO_BACK);
        EXPECT_EQ(SavedRows(), picture);
    }
};

// The values are captured by copy because the function has returned by the time the dialog is
// worked, once for each button.
auto Sliding(int id, int position) {
    return [=](Dialog dialog) { dialog.Slide(id, position); };
}

auto Pressing(int id) {
    return [=](Dialog dialog) { dialog.Press(id); };
}

TEST_F(Effects, EachDialogAppliesItsEffectCancelsItAndUndoesIt) {
    Open(DibOf(24, picture));
    // The slider rests at 255, so 271 adds 16 to green: 0 becomes 0x10, 0x80 becomes 0x90, and
    // 0xFF stays at its limit.
    ExpectEffect(IDM_COLORIZE, Sliding(IDC_COLORIZE_GREEN, 271), {0x001000, 0xFFFFFF, 0x809080});
    // Red shrinks in proportion here instead of by a fixed step: 255 becomes 239, 128 becomes 120,
    // and 0 stays 0.
    ExpectEffect(IDM_COLOR_ADJUST, Sliding(IDC_ADJUST_RED, 239), {0x000000, 0xEFFFFF, 0x788080});
    ExpectEffect(IDM_GRAY, Pressing(IDC_GRAY_DARK1), {0x000000, 0xDFDFDF, 0x606060});
    ExpectEffect(IDM_BITS_RGB, Sliding(IDC_BITS_BLUE_MULTIPLIER, 16), {0x000000, 0xFFFF7F, 0x808040});
    ExpectEffect(IDM_SOLARIZE, Sliding(IDC_SLIDER_VALUE, 200), {0x000000, 0x000000, 0x7F7F7F});
    ExpectEffect(IDM_POLARIZE, Sliding(IDC_SLIDER_VALUE, 7), {0x000000, 0xFFFFFF, 0xFFFFFF});
    // Values drop to a multiple of 100: 255 gives 200 (0xC8) and 128 gives 100 (0x64).
    ExpectEffect(IDM_REDUCER, Sliding(IDC_SLIDER_VALUE, 100), {0x000000, 0xC8C8C8, 0x646464});
    ExpectEffect(IDM_CONTRAST, Sliding(IDC_SLIDER_VALUE, 144), {0x000000, 0xFFFFFF, 0x909090});
    // The result fits averaging from left to right with the pixel just computed: (0 + 255) / 2 =
    // 127, then (128 + 127) / 2 = 127.
    ExpectEffect(IDM_WIND, Sliding(IDC_SLIDER_VALUE, 50), {0x000000, 0x7F7F7F, 0x7F7F7F});
    ExpectEffect(IDM_CRYSTALIZE, Sliding(IDC_SLIDER_VALUE, 3), {0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    // Each value is the sum over a 3 by 3 square divided by 9, rounded down. Red in the centre is
    // 823 / 9 = 91 (0x5B). Pixels beyond the edge count as black and the divisor stays 9, so red
    // on the left is 581 / 9 = 64 (0x40).
    ExpectEffect(IDM_USER_FILTERS, Pressing(IDC_FILTER_APPLY), {0x403733, 0x5B5962, 0x58545C});
}

TEST_F(Effects, ThePaneShowsBothPicturesAndHandsOverToTheImageWindowWhenHidden) {
    Open(DibOf(24, {{0x102030, 0x405060, 0x708090}}));
    // Position 510 is 255 above the resting place, enough to drive red to 0xFF from any value,
    // while green and blue stay.
    const Rows before{{0x102030, 0x405060, 0x708090}}, after{{0xFF2030, 0xFF5060, 0xFF8090}};
    Dialog dialog = Ask(IDM_COLORIZE, "Colorize");
    dialog.Slide(IDC_COLORIZE_RED, 510);
    EXPECT_EQ(dialog.Text(IDC_COLORIZE_RED_TEXT), "Red: 255");
    EXPECT_TRUE(PaneShows(dialog, IDC_PANE_BEFORE, before));
    EXPECT_TRUE(PaneShows(dialog, IDC_PANE_AFTER, after));

    dialog.Press(IDC_PANE_RESET);
    EXPECT_EQ(TrackbarPosition(dialog.window, IDC_COLORIZE_RED), 255);
    EXPECT_TRUE(PaneShows(dialog, IDC_PANE_AFTER, before));
    dialog.Press(IDC_PANE_ZOOM_IN);
    // One step of zoom doubles the picture both ways, so three pixels in one row become six in
    // each of two rows.
    EXPECT_TRUE(
        PaneShows(dialog, IDC_PANE_AFTER, Rows(2, {0x102030, 0x102030, 0x405060, 0x405060, 0x708090, 0x708090})));

    const int height = WindowRect(dialog.window).height;
    dialog.Slide(IDC_COLORIZE_RED, 510);
    dialog.Press(IDC_PANE_SHOW_HIDE);
    // Hiding the pane takes 308 pixels off the dialog, and the button that did it must still lie
    // inside the frame.
    EXPECT_EQ(WindowRect(dialog.window).height, height - 308);
    const Rect lowestButton = WindowRect(dialog.Control(IDC_PANE_SHOW_HIDE));
    EXPECT_LT(lowestButton.Bottom(), WindowRect(dialog.window).Bottom() - GetSystemMetrics(SM_CYDLGFRAME));
    PlaceWindow(dialog.window,
                Rect::At({0, GetSystemMetrics(SM_CYSCREEN) - height / 2}, WindowRect(dialog.window).Extent()));
    // With the pane hidden, the effect is previewed in the image window itself, so Cancel has to
    // put the old pixels back there.
    EXPECT_TRUE(Shows(DibOf(24, after)));
    dialog.Close(IDCANCEL);
    EXPECT_TRUE(Shows(DibOf(24, before)));

    dialog = Ask(IDM_SWAP_COLORS, "RGB");
    // The hidden pane is remembered from one dialog to the next: this one opens at the reduced
    // height without a press.
    EXPECT_EQ(WindowRect(dialog.window).height, height - 308);
    dialog.Close(IDCANCEL);
}

TEST_F(Effects, SwapColorsRecordsAStepOnlyAfterAChoice) {
    Dib dib = DibOf(8, {{0, 1, 0}});
    dib.header.colors[0] = ToQuad(RGB(1, 2, 3));
    dib.header.colors[1] = ToQuad(RGB(4, 5, 6));
    Open(dib);
    const Dialog dialog = Ask(IDM_SWAP_COLORS);
    // The second choice replaces the first and starts from the original colours. 0x010203 becomes
    // 0x020301 by GBR alone; applied on top of BGR it would have become 0x020103.
    dialog.Press(IDC_SWAP_BGR);
    dialog.Press(IDC_SWAP_GBR);
    dialog.Close();
    // This dialog is closed with no choice made. Had it recorded a step, the one undo below would
    // take back that step and leave the colours swapped.
    Ask(IDM_SWAP_COLORS).Close();
    EXPECT_EQ(SavedRows(), (Rows{{0x020301, 0x050604, 0x020301}}));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(dib));
}

TEST_F(Effects, TheBlurWorksOnAFloatingSelection) {
    Rows rows(9, std::vector(9, 0));
    rows[4][4] = 0x804020;
    Open(DibOf(24, rows));
    Command(IDM_SELECT_ALL);
    Rows blurred(9, std::vector(9, 0));
    // The expected blur puts half of the single pixel, 0x402010, on either side of it and leaves
    // nothing in its own place.
    blurred[4][3] = blurred[4][5] = 0x402010;

    for (int button : {IDCANCEL, IDOK}) {
        const Dialog dialog = Ask(IDM_BLUR);
        // Pressing the box toggles it, so it is pressed only when checked. Otherwise the second
        // round could turn on the vertical blur that the first turned off.
        if (dialog.Checked(IDC_BLUR_VERTICAL))
            dialog.Press(IDC_BLUR_VERTICAL);
        dialog.Slide(IDC_BLUR_RADIUS, 2);
        EXPECT_TRUE(PaneShows(dialog, IDC_PANE_BEFORE, rows));
        EXPECT_TRUE(PaneShows(dialog, IDC_PANE_AFTER, blurred));
        dialog.Press(IDC_PANE_RESET);
        EXPECT_TRUE(PaneShows(dialog, IDC_PANE_AFTER, rows));
        // Reset has taken the radius away, so it is set again to give OK something to apply.
        dialog.Slide(IDC_BLUR_RADIUS, 2);
        dialog.Close(button);
    }
    EXPECT_EQ(SavedRows(), blurred);
}

TEST_F(Effects, NoiseOnAFloatingSelectionIsUndone) {
    Open(DibOf(24, picture));
    Command(IDM_SELECT_ALL);
    const Dialog dialog = Ask(IDM_ADD_NOISE);
    dialog.Slide(IDC_SLIDER_VALUE, 1);
    dialog.Press(IDC_PANE_SHOW_HIDE);
    // The noise is set once with the pane shown and once with it hidden, and one undo must take
    // back the outcome of both.
    dialog.Slide(IDC_SLIDER_VALUE, 100);
    dialog.Close();
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(SavedRows(), picture);
    Command(IDM_UNDO_FORWARD);
    EXPECT_NE(SavedRows(), picture);
}

TEST_F(Effects, EveryNamedFilterRunsAndAMissingOneIsReported) {
    const Dib dib = RandomDib({21, 15}, 24);
    Open(dib);
    // The filters' command numbers run without a gap. Undoing after each one gives the next the
    // same start, and the check after the loop shows whether any left a trace.
    for (WORD command = IDM_FILTER_FIRST; command <= IDM_FILTER_LAST; ++command) {
        Command(command);
        Command(IDM_UNDO_BACK);
    }
    EXPECT_TRUE(Shows(dib));

    Command(IDM_FILTER_LAST);
    // The last filter is compared with a 3 by 3 mean that takes pixels beyond the edge as black. A
    // difference of 1 is allowed for rounding.
    WriteWithImageMagick(dib, "-virtual-pixel black -define convolve:scale=! -morphology Convolve Square:1 box.bmp");
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), ReadWithImageMagick("box.bmp").Pixels(), 1));

    DeleteFile("Filters\\Noise.flt");
    Ask(IDM_FILTER_FIRST, "File error");
    EXPECT_EQ(Answer(), folder.Path("Filters\\Noise.flt"));
}

TEST_F(Effects, TheFilterEditorSavesOnlyInsideItsFolderAndAsksBeforeReplacing) {
    Open(DibOf(24, picture));
    const Dialog dialog = Ask(IDM_USER_FILTERS, "Matrix box");
    EXPECT_EQ(dialog.Text(IDC_FILTER_DIVISOR), "9");
    dialog.Select(IDC_FILTER_LIST, 1);
    EXPECT_EQ(dialog.Text(IDC_FILTER_BIAS), "-110");
    dialog.Type(IDC_FILTER_FIRST_WEIGHT, "40000");
    dialog.Type(IDC_FILTER_BIAS, "-40000");
    const auto saveAs = [&](const std::string& name) {
        dialog.Press(IDC_FILTER_SAVE_AS);
        const Dialog question = NextDialog("New Name");
        question.Type(IDC_NAME_EDIT, name);
        question.Close();
    };

    saveAs("A mine");
    ASSERT_TRUE(WaitUntil([&] { return dialog.Text(IDC_FILTER_LIST) == "A mine"; }));
    const Bytes saved = ReadBytes("Filters\\A mine.flt");
    // The file holds 51 numbers of four bytes, 204 in all. The typed bias of -40000 is the last of
    // them, at index 50, while the typed weight of 40000 is not kept: the file begins with 0.
    ASSERT_EQ(saved.size(), 204u);
    const auto* numbers = reinterpret_cast<const int32_t*>(saved.data());
    EXPECT_EQ((std::array{numbers[0], numbers[3], numbers[49], numbers[50]}), (std::array{0, -1, 16, -40000}));

    const Bytes bluer = ReadBytes("Filters\\Bluer.flt");
    // The name is taken, so the editor asks first, and after No the old file must be the same byte
    // for byte.
    saveAs("Bluer");
    Answer(IDNO);
    EXPECT_EQ(ReadBytes("Filters\\Bluer.flt"), bluer);
    saveAs("..\\outside");
    Answer();
    EXPECT_FALSE(FileExists("outside.flt"));
    dialog.Close(IDCANCEL);
}

TEST_F(Effects, SeparationOpensAWindowForEachPlaneInTheImagesFormat) {
    Convert("-size 1x1 xc:#112233 -type TrueColor -define png:color-type=2 picture.png");
    OpenFile("picture.png");
    Command(IDM_SEPARATE_RGB);
    // The source window and three planes make four. The active one is the third plane, showing the
    // red value 0x11 as grey.
    EXPECT_EQ(ImageWindows().size(), 4u);
    EXPECT_EQ(ImagePath(), folder.Path("Untiled3.png"));
    EXPECT_TRUE(Shows(DibOf(24, {{0x111111}})));
    Command(IDM_SAVE);
    const Bytes saved = ReadBytes("Untiled3.png");
    // A PNG file has these letters in its second to fourth bytes. The size is tested first, so
    // that a short file fails the check instead of being read past its end.
    EXPECT_TRUE(saved.size() > 4 && std::string(saved.begin() + 1, saved.begin() + 4) == "PNG");
}

TEST_F(Effects, CompareMixesTwoFilesIntoAFileOrAWindow) {
    Open(DibOf(24, {{0x204060, 0x204060, 0x204060}}), "first.bmp");
    Dib second = DibOf(8, {{0}});
    second.header.colors[0] = ToQuad(RGB(0x80, 0, 0));
    WriteBmp("second.bmp", second);
    // The second picture covers just the first pixel. Its red 0x800000 turns into 0x000080 by BGR,
    // and half of each gives 0x10, 0x20 and (0x60 + 0x80) / 2 = 0x70. The pixels it does not reach
    // stay as they were.
    const Rows mixed{{0x102070, 0x204060, 0x204060}};

    const Dialog dialog = Ask(IDM_COMPARE_IMAGES, "comparing");
    dialog.Type(IDC_COMPARE_FIRST, folder.Path("first.bmp"));
    dialog.Press(IDC_COMPARE_LOAD);
    EXPECT_EQ(Answer(), "You must select Second image for comparing");
    dialog.Type(IDC_COMPARE_SECOND, folder.Path("second.bmp"));
    dialog.Press(IDC_COMPARE_LOAD);
    dialog.Slide(IDC_COMPARE_PERCENT, 50);
    dialog.Press(IDC_COMPARE_BGR);
    EXPECT_TRUE(PaneShows(dialog, IDC_COMPARE_PICTURE, mixed));

    EXPECT_FALSE(dialog.Enabled(IDC_COMPARE_SAVE));
    // This press turns the result from a window to a file, which the Save button needs. The same
    // press near the end turns it back.
    dialog.Press(IDC_COMPARE_NEW_WINDOW);
    dialog.Type(IDC_COMPARE_OUTPUT, folder.Path("mixed.xyz"));
    dialog.Press(IDOK);
    // No format goes with the ending "xyz", so saving fails, and the dialog stays open for another
    // name.
    EXPECT_EQ(Answer(), "Error was ocured while saving a image");
    dialog.Type(IDC_COMPARE_OUTPUT, folder.Path("mixed.png"));
    dialog.Press(IDC_COMPARE_SAVE);
    ASSERT_TRUE(WaitUntil([] { return FileExists("mixed.png"); }));
    EXPECT_EQ(RowsOf(ReadWithImageMagick("mixed.png").Pixels()), mixed);

    // A library's box has no owner, and still holds off the dialog beneath it until it is answered.
    WriteBytes("damaged.tif", Bytes(100, 'x'));
    dialog.Type(IDC_COMPARE_SECOND, folder.Path("damaged.tif"));
    dialog.Press(IDC_COMPARE_LOAD);
    const Dialog box = WaitForMessageBox(editor->Id());
    EXPECT_FALSE(IsWindowEnabled(dialog.window));
    box.Close();
    dialog.Type(IDC_COMPARE_SECOND, folder.Path("second.bmp"));
    dialog.Press(IDC_COMPARE_LOAD);

    dialog.Press(IDC_COMPARE_NEW_WINDOW);
    dialog.Close();
    EXPECT_EQ(ImageWindows().size(), 2u);
    EXPECT_TRUE(Shows(DibOf(24, mixed)));
    Deliver(ImageWindow(), WM_CLOSE);
    Answer(IDNO);
}

}  // namespace
