/*
 * Checks that what is typed and chosen in the option dialogs is limited, refused or kept as it
 * should be, and that it takes effect. A test fills in a dialog, and Restart then ends and starts
 * the editor, so that what is seen afterwards comes from stored settings. The effect is read from
 * the window, from the dialog opened again or from a saved file, which Resaved has ImageMagick
 * describe. The about box is tested here too.
 */
#include "app/resources/dialogs/options.h"

#include <windows.h>

#include <commctrl.h>

#include "common/win/text.h"
#include "tests/editor/editor.h"

namespace {

enum { jpegTab, pngTab, tiffTab, gifTab };
enum { globalTab, undoTab, captureTab };

class Options : public EditorTest {
protected:
    void Restart() {
        Quit();
        Start();
    }

    void ChooseTab(const Dialog& dialog, int tab) {
        const HWND tabs = FindWindowEx(dialog.window, nullptr, WC_TABCONTROL, nullptr);
        // Unlike TCM_SETCURSEL, this message makes the tab control notify its parent of the
        // change, which the dialog needs in order to switch pages.
        Deliver(tabs, TCM_SETCURFOCUS, tab);
    }

    // What ImageMagick says of a file of this name, once the editor has opened and saved it.
    std::string Resaved(const std::string& name, const std::string& property) {
        // The file is forced to true colour, so that its unpacked size is known: 40 * 40 * 3 =
        // 4800 bytes.
        Convert("-size 40x40 gradient:red-blue -depth 8 -type TrueColor -define png:color-type=2 " + name);
        OpenFile(name);
        Command(IDM_SAVE);
        Convert(name + " -format '" + property + "' info:fact.txt");
        const Bytes fact = ReadBytes("fact.txt");
        return {fact.begin(), fact.end()};
    }
};

TEST_F(Options, TheGridIsDrawnAsTypedAndChosen) {
    Dib picture = DibOf(8, Rows(40, std::vector(60, 0)));
    picture.header.colors[0] = ToQuad(RGB(255, 255, 255));
    picture.header.colors[1] = ToQuad(RGB(200, 0, 50));
    Open(picture);
    Command(IDM_GRID);

    const Dialog grid = Ask(IDM_GRID_OPTIONS);
    EXPECT_FALSE(grid.Enabled(IDC_GRID_SPACING_Y));
    grid.Type(IDC_GRID_SPACING_X, "0");
    // While the two directions are tied, the vertical field is disabled and follows the horizontal
    // one: 0 becomes 1, and an empty field the width of the screen.
    EXPECT_EQ(grid.Text(IDC_GRID_SPACING_Y), "1");
    grid.Type(IDC_GRID_SPACING_X, "");
    EXPECT_EQ(grid.Text(IDC_GRID_SPACING_Y), std::to_string(GetSystemMetrics(SM_CXSCREEN)));
    grid.Type(IDC_GRID_SPACING_X, "x");
    EXPECT_EQ(grid.Text(IDC_GRID_SPACING_X), "");
    grid.Type(IDC_GRID_SPACING_X, "20");
    grid.Type(IDC_GRID_SPACING_X, "20000");
    EXPECT_EQ(grid.Text(IDC_GRID_SPACING_X), "20");
    grid.Type(IDC_GRID_START_X, "3");
    // The start of 3 is typed while the fields are still tied, so it holds for both directions;
    // the spacing of 15 comes after the tie is released and is vertical only.
    grid.Press(IDC_GRID_TIE);
    grid.Type(IDC_GRID_SPACING_Y, "15");
    grid.Press(IDC_GRID_BOTH);
    grid.Press(IDC_GRID_GET_COLOR);
    const Dialog map = NextDialog("color map");
    Click(map.window, {37, 17});
    map.Close();
    grid.Close();

    Dib lined = picture.Clone();
    // From 3 in steps of 20, the next line would be at 63, beyond the width of 60. Downwards in
    // steps of 15 it would be at 48, beyond 40.
    for (int x : {3, 23, 43})
        FillBytes(lined.Pixels().Part({x, 0, 1, 40}), 1);
    for (int y : {3, 18, 33})
        FillBytes(lined.Pixels().TopDown().Part({0, y, 60, 1}), 1);
    EXPECT_TRUE(Shows(lined));
    Restart();
    Open(picture);
    EXPECT_TRUE(Shows(lined));
}

TEST_F(Options, CompressionReachesTheSavedFilesAfterARestart) {
    Start();
    const Dialog dialog = Ask(IDM_IMAGE_COMPRESSION);
    dialog.Type(IDC_PREF_QUALITY, "4");
    ChooseTab(dialog, pngTab);
    dialog.Press(IDC_PREF_CHOICE + 3);
    ChooseTab(dialog, tiffTab);
    EXPECT_EQ(dialog.Text(IDC_PREF_CHOICE + 8), "Macintosh RLE");
    dialog.Press(IDC_PREF_CHOICE + 8);
    ChooseTab(dialog, gifTab);
    dialog.Press(IDC_PREF_CHOICE + 2);
    dialog.Press(IDC_PREF_GET_COLOR);
    EXPECT_EQ(Answer(), "Image was not loaded");
    dialog.Type(IDC_PREF_GIF_COLOR, "256");

    dialog.Press(IDOK);
    // Quality and GIF colour are both out of range here. The quality is reported first, and the
    // dialog returns to the page that holds it.
    EXPECT_EQ(Answer(), "This is a incorrect range for Quality[5-95]");
    EXPECT_TRUE(IsWindowVisible(dialog.Control(IDC_PREF_QUALITY)));
    dialog.Type(IDC_PREF_QUALITY, "40");
    dialog.Press(IDOK);
    EXPECT_EQ(Answer(), "Gif transparent color must be in range[0-255]");
    dialog.Type(IDC_PREF_GIF_COLOR, "1");
    dialog.Close();

    // On its way out of range the number passes through one that is within it. Choices wait for OK.
    const Dialog cancelled = Ask(IDM_IMAGE_COMPRESSION);
    ChooseTab(cancelled, jpegTab);
    for (const char* typed : {"2", "20", "200"})
        cancelled.Type(IDC_PREF_QUALITY, typed);
    ChooseTab(cancelled, pngTab);
    cancelled.Press(IDC_PREF_CHOICE);
    ChooseTab(cancelled, tiffTab);
    cancelled.Press(IDC_PREF_LAST_CHOICE);
    cancelled.Close(IDCANCEL);

    Restart();
    // Neither the 20 typed on the way to 200 nor the choices of the cancelled dialog may show up
    // in these files.
    EXPECT_EQ(Resaved("a.jpg", "%Q"), "40");
    EXPECT_EQ(Resaved("a.tif", "%C"), "RLE");
    EXPECT_EQ(LowerCase(Resaved("a.gif", "%[opaque]")), "false");
    Resaved("a.png", "%C");
    // A gradient packs well, so a file larger than its 4800 bytes of pixels shows that the chosen
    // setting stores them unpacked.
    EXPECT_GT(ReadBytes("a.png").size(), 40u * 40 * 3);
}

TEST_F(Options, GeneralOptionsLimitTheUndoAndSurviveARestart) {
    Start();
    Dialog dialog = Ask(IDM_GENERAL_OPTIONS);
    dialog.Press(IDC_OPTION_FIT_WINDOW);
    dialog.Press(IDC_OPTION_BEEP);
    ChooseTab(dialog, captureTab);
    // The same number field serves both tabs, so the tab must be chosen before typing. The 40000
    // comes back as 32000 after the restart.
    dialog.Type(IDC_OPTION_NUMBER, "40000");
    ChooseTab(dialog, undoTab);
    dialog.Type(IDC_OPTION_NUMBER, "75");
    EXPECT_EQ(dialog.Text(IDC_OPTION_NUMBER), "50");
    // An undo depth of 0 is treated as 1, as the two steps at the end of the test show.
    dialog.Type(IDC_OPTION_NUMBER, "0");
    dialog.Close();

    Restart();
    dialog = Ask(IDM_GENERAL_OPTIONS);
    EXPECT_FALSE(dialog.Checked(IDC_OPTION_FIT_WINDOW));
    EXPECT_TRUE(dialog.Checked(IDC_OPTION_BEEP));
    ChooseTab(dialog, captureTab);
    EXPECT_EQ(dialog.Text(IDC_OPTION_NUMBER), "32000");
    dialog.Close(IDCANCEL);

    // Of two steps, only the second can be taken back.
    Open(DibOf(24, {{0x102030}}));
    for (WORD command : {IDM_NEGATIVE, IDM_NEGATIVE, IDM_UNDO_BACK, IDM_UNDO_BACK})
        Command(command);
    // The first step back returns from the double negative to the single one, 0xFF - 0x10 = 0xEF
    // and so on; the second finds nothing left to undo.
    EXPECT_EQ(RowsOf(Saved().Pixels()), Rows{{0xEFDFCF}});
}

}  // namespace

TEST_F(Options, TheAboutBoxStaysWhenItsPageCannotBeOpened) {
    Start();
    // The page must be gone for the message to appear, so the test stops here if it cannot be
    // deleted.
    ASSERT_TRUE(DeleteFile("readme.wri"));
    const Dialog about = Ask(IDM_ABOUT, "Author & Software & Publisher information");
    EXPECT_EQ(about.Caption(), "Korvelt 2.30 - Author & Software & Publisher information");
    EXPECT_FALSE(about.Text(IDC_ABOUT_MAKER).empty());

    about.Press(IDC_ABOUT_PAGE);
    EXPECT_EQ(Answer(), "Unable to open the file\n" + folder.Path("readme.wri"));
    EXPECT_TRUE(IsWindowVisible(about.window));
    EXPECT_FALSE(IsIconic(frame));
    about.Close();
}
