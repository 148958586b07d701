/*
 * Tests the picture browser from outside: folders and files are prepared on disk, the editor is
 * started with recent folders written into its settings, and the window is then worked by messages
 * and by clicks on the screen. Loading runs on while the test does, so results are waited for,
 * with the enabled tree as the sign that a folder is done. Several tests are about stacking
 * instead: which window is on top, enabled and in front while a dialog waits.
 */
#include "app/resources/dialogs/browser.h"

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include "app/resources/dialogs/files.h"
#include "app/resources/dialogs/filters.h"
#include "app/shell/browser/viewer.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/files/file_test.h"

namespace {

using Names = std::vector<std::string>;

// The recent folders in the settings file.
constexpr size_t firstFolder = 1174, folderBytes = 256;

class Browser : public EditorTest {
protected:
    // Wine's recycle bin is a folder of the host.
    Browser() { SetEnvironmentVariable("XDG_DATA_HOME", HostPath(folder.Path()).c_str()); }

    // Creates one level only, so a parent has to be made before its children. The returned path
    // ends in a backslash, and a file name can follow directly.
    std::string Subfolder(const std::string& name) {
        CreateDirectory(folder.Path(name).c_str(), nullptr);
        return folder.Path(name) + '\\';
    }

    // The editor starts with these as its recent folders.
    void OpenBrowser(const Names& recent = {}) {
        // The settings have to be in place before the editor starts. Only the characters of a path
        // are copied, so it relies on zeros already standing behind them, and a path must be
        // shorter than its 256 bytes.
        Bytes settings = ReadBytes("korvelt.cfg");
        for (size_t i = 0; i < recent.size(); ++i)
            std::ranges::copy(recent[i], &settings[firstFolder + i * folderBytes]);
        WriteBytes("korvelt.cfg", settings);
        Start();
        Command(IDM_IMAGES_VIEWER);
        // If the browser didn't appear, at() throws and the test fails here instead of working
        // with a null window.
        window = VisibleWindows(editor->Id(), "KVVIEWER").at(0);
        bar = GetDlgItem(window, IDC_VIEWER_BAR);
        tree = GetDlgItem(window, IDC_VIEWER_TREE);
        list = GetDlgItem(window, IDC_VIEWER_LIST);
    }

    void ChooseRecent(int position) { Dialog{bar}.Select(IDC_VIEWER_FOLDERS, position); }

    // The count alone could be right while loading still goes on; the tree is disabled until it
    // ends.
    bool Lists(int count) {
        return WaitUntil([&] { return ListView_GetItemCount(list) == count && IsWindowEnabled(tree); });
    }

    Point ThumbnailMiddle(int item) {
        // On the way in, the left field says which part of the item is wanted; on return the
        // structure holds that part's rectangle.
        RECT icon{.left = LVIR_ICON};
        SendWithBuffer(list, LVM_GETITEMRECT, item, BufferOf(icon));
        return Middle(ToRect(icon));
    }

    // Reads a single pixel from the screen, offset from the thumbnail's middle, and repeats until
    // it has the colour, as thumbnails are painted some time after the folder is chosen.
    bool ThumbnailShows(int item, int color, Point offset = {}) {
        const Rect pixel = Rect::At(ThumbnailMiddle(item) + offset, {1, 1});
        return WaitUntil([&] { return RowsOf(ScreenPixels(list, pixel).Pixels()) == Rows{{color}}; });
    }

    void Select(int item) {
        LVITEM state{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
        ASSERT_TRUE(SendWithBuffer(list, LVM_SETITEMSTATE, item, BufferOf(state)));
    }

    void DoubleClick(int item) { ClickOnScreen(list, ThumbnailMiddle(item), 2); }

    void Transfer(ViewerBarIndex button, std::string destination) {
        ClickBarButton(bar, button);
        const Dialog chooser = NextDialog();
        // TRUE tells the chooser that the buffer holds a path and not an item list. The size
        // counts the terminating zero as well.
        SendWithBuffer(chooser.window, BFFM_SETSELECTIONA, TRUE,
                       {reinterpret_cast<uint8_t*>(destination.data()), destination.size() + 1});
        chooser.Close();
    }

    void Rename(const std::string& name) {
        ClickBarButton(bar, renameFileButton);
        const Dialog dialog = NextDialog();
        dialog.Type(IDC_NAME_EDIT, name);
        dialog.Close();
    }

    HWND window = nullptr, bar = nullptr, tree = nullptr, list = nullptr;
};

TEST_F(Browser, ShowsEveryFormatAndOpensOnADoubleClick) {
    const std::string pictures = Subfolder("pictures");
    for (const char* extension : formatExtension)
        Convert(
            Format("-size 300x200 xc:white -type TrueColor -depth 8 -define bmp:format=bmp3 pictures/b.%s", extension));
    Convert("-size 8x8 xc:blue -type TrueColor bmp3:pictures/c.bmp");
    WriteBytes(pictures + "a.gif", TextBytes("damaged"));
    WriteBytes(pictures + "notes.txt", TextBytes("no picture"));
    OpenBrowser({pictures});
    ChooseRecent(0);
    // Ten items: the damaged a.gif, eight files named b and c.bmp. The text file is left out.
    ASSERT_TRUE(Lists(10));
    EXPECT_TRUE(ThumbnailShows(0, 0xFF0000, {0, 25}));
    // A picture of 300 by 200 doesn't fill the thumbnail's height, so its middle is white and a
    // point 35 pixels lower is already the grey surround.
    for (int item = 1; item <= 8; ++item)
        EXPECT_TRUE(ThumbnailShows(item, 0xFFFFFF) && ThumbnailShows(item, 0xBEBEBE, {0, 35})) << item;
    EXPECT_TRUE(ThumbnailShows(9, 0x0000FF));

    // The browser minimises itself each time it opens a picture, so it is brought back first.
    // Opening c.bmp a second time must not add a window, hence two at the end.
    for (int item : {9, 1, 9}) {
        ShowWindow(window, SW_SHOWMAXIMIZED);
        // Waits until the thumbnails are painted again, so that the double click meets a laid out
        // list.
        ASSERT_TRUE(ThumbnailShows(5, 0xBEBEBE, {0, 35}));
        DoubleClick(item);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(window); }));
        EXPECT_EQ(ImagePath(), pictures + (item == 9 ? "c.bmp" : "b.bmp"));
        EXPECT_FALSE(IsIconic(frame));
    }
    EXPECT_EQ(ImageWindows().size(), 2u);
}

TEST_F(Browser, WalksTheTreeAndRemembersFiveFoldersAndItsOptions) {
    const std::string top = Subfolder("top"), empty = Subfolder("top\\empty"), inner = Subfolder("top\\empty\\inner");
    WriteBmp(top + "a.bmp", RandomDib({20, 20}, 24));
    for (const char* name : {"a.bmp", "b.bmp"})
        WriteBmp(inner + name, RandomDib({20, 20}, 8));
    OpenBrowser({top, "C:\\2\\", "C:\\3\\", "C:\\4\\", "C:\\5\\"});
    ChooseRecent(0);
    ASSERT_TRUE(Lists(1));
    // Right unfolds the folder and Down goes to its child. The first child has no pictures, so the
    // list keeps the one thumbnail of its parent.
    for (WPARAM key : {VK_RIGHT, VK_DOWN})
        Deliver(tree, WM_KEYDOWN, key);
    EXPECT_TRUE(Lists(1));
    for (WPARAM key : {VK_RIGHT, VK_DOWN})
        Deliver(tree, WM_KEYDOWN, key);
    EXPECT_TRUE(Lists(2));

    ClickBarButton(bar, viewerOptionsButton);
    Dialog options = NextDialog();
    options.Type(IDC_THUMB_WIDTH, "501");
    // Press leaves the dialog open after the complaint, so the width can be corrected in it; Close
    // below expects it to end.
    options.Press(IDOK);
    EXPECT_EQ(Answer(), "This is a incorrect Width");
    options.Type(IDC_THUMB_WIDTH, "200");
    options.Close();
    // With a width of 200 the thumbnail reaches 100 pixels to each side of its middle, so a point
    // 90 to the right is still its grey.
    EXPECT_TRUE(ThumbnailShows(0, 0xBEBEBE, {90, 0}));

    // The settings are read from the file only after the editor has ended.
    Quit();
    const Bytes settings = ReadBytes("korvelt.cfg");
    Names recent;
    for (size_t i = 0; i < 5; ++i)
        recent.push_back(reinterpret_cast<const char*>(&settings[firstFolder + i * folderBytes]));
    // The newest folder comes first and the fifth old one drops out. The folder without pictures
    // was passed through but isn't remembered.
    EXPECT_EQ(recent, (Names{inner, top, "C:\\2\\", "C:\\3\\", "C:\\4\\"}));
    OpenBrowser();
    ChooseRecent(0);
    ASSERT_TRUE(Lists(2));
    EXPECT_TRUE(ThumbnailShows(0, 0xBEBEBE, {90, 0}));
}

TEST_F(Browser, StopsInAFolderOfFiveHundredPictures) {
    const std::string pictures = Subfolder("pictures");
    Convert("-size 3000x2000 gradient: large.jpg");
    // Hard links give five hundred files for the cost of one, each of them large enough to make
    // loading slow.
    ASSERT_TRUE(RunOnHost("for i in $(seq 500); do ln large.jpg pictures/$i.jpg; done"));
    OpenBrowser({pictures});
    ChooseRecent(0);
    // The tree going disabled shows that loading has begun; a click on Stop before that would have
    // nothing to stop.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(tree); }));
    // Options is clicked first, while the folder still loads, and must not keep Stop from working.
    for (int button : {viewerOptionsButton, stopLoadingButton})
        ClickOnScreen(WindowRect(bar).Origin() + Middle(ButtonRect(button, DockSide::Top)));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(tree); }));
    // The tree is enabled after a complete load too, so only the shorter list proves that loading
    // was cut off.
    EXPECT_LT(ListView_GetItemCount(list), 500);
}

// A box or a dialog over the browser, a library's or the editor's own, stays above it when the browser is clicked,
// holds off the frame meanwhile, and gives the browser back the keyboard when it is answered.
TEST_F(Browser, ItsBoxesAndDialogsStayAboveIt) {
    const std::string damaged = Subfolder("damaged");
    // A hundred letters are no TIFF, so loading the folder brings up a box without any further
    // action.
    WriteBytes(damaged + "a.tif", Bytes(100, 'x'));
    OpenBrowser({damaged});
    const Rect client = ClientRect(window);
    const auto answerAfterAClickAside = [&](const Dialog& shown, int button) {
        EXPECT_EQ(GetWindow(shown.window, GW_OWNER), window) << shown.Caption();
        EXPECT_FALSE(IsWindowEnabled(frame));
        // Clicks the browser beside the box, which is what could raise the browser over it.
        ClickOnScreen(window, {client.width * 3 / 4, client.height * 3 / 4});
        // This click goes to a place on the screen, not to the button itself: if the browser
        // covered the box, the click would miss and the box would stay open.
        ClickOnScreen(shown.Control(button), Middle(ClientRect(shown.Control(button))));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(shown.window); }))
            << shown.Caption() << " went behind the browser";
        EXPECT_TRUE(IsWindowEnabled(frame));
        EXPECT_EQ(GetForegroundWindow(), window);
    };

    ChooseRecent(0);
    answerAfterAClickAside(WaitForMessageBox(editor->Id()), IDOK);
    // The damaged file still gets an item, which the rename below needs.
    ASSERT_TRUE(Lists(1));
    ClickBarButton(bar, renameFileButton);
    answerAfterAClickAside(WaitForMessageBox(editor->Id()), IDOK);
    Select(0);
    ClickBarButton(bar, renameFileButton);
    answerAfterAClickAside(NextDialog("New Name"), IDCANCEL);
    EXPECT_EQ(FilesIn(damaged), Names{"a.tif"});
}

// A window manager raises a window that is clicked, disabled or not. While a box or a dialog of the frame or of the
// browser waits, neither the browser nor the ToolBrush window comes above it, however they are clicked, in either of
// the frame's modes; a dialog whose own box waits stays above them too, beneath its box; and no window stays on top
// once the frame is a normal window again.
TEST_F(Browser, NoWindowOfTheEditorComesAboveABoxOrADialogThatWaits) {
    OpenBrowser();
    Deliver(window, WM_SYSCOMMAND, SC_RESTORE);
    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    PlaceWindow(window, {screen.width / 4, screen.height / 4, screen.width / 2, screen.height / 2});
    const HWND toolBrush = Bar("ToolBrush");
    // The windows that wait, from the top down.
    const auto staysAbove = [&](const std::vector<HWND>& waiting) {
        // A window that wasn't found would make the comparisons of places below meaningless, so
        // this stops first.
        ASSERT_FALSE(std::ranges::count(waiting, nullptr));
        const Rect browser = WindowRect(window);
        const Point browserCaption{browser.x + browser.width / 2, browser.y - GetSystemMetrics(SM_CYCAPTION) / 2};
        for (Point point : {Middle(browser), browserCaption, Middle(WindowRect(toolBrush))}) {
            ClickOnScreen(point);
            const std::vector<HWND> stacked = StackedWindows();
            // The list of windows runs from the top down, so a smaller place is higher up.
            const auto place = [&](HWND shown) { return std::ranges::find(stacked, shown) - stacked.begin(); };
            for (size_t i = 0; i < waiting.size(); ++i) {
                const std::string caption = WindowText(waiting[i]);
                EXPECT_LT(place(waiting[i]), place(window)) << caption << " went behind the browser";
                EXPECT_LT(place(waiting[i]), place(toolBrush)) << caption << " went behind the ToolBrush";
                // Each waiting window must also lie beneath the one listed before it, as a dialog
                // does beneath its own box.
                if (i > 0) {
                    EXPECT_LT(place(waiting[i - 1]), place(waiting[i])) << "the box went behind " << caption;
                }
            }
        }
    };
    // The dialog's OK asks a box, which is answered.
    const auto staysAboveWithItsBox = [&](const Dialog& dialog, int edit, const std::string& complaint) {
        staysAbove({dialog.window});
        // A zero is refused by both dialogs that are tried, so OK brings up the complaint and
        // leaves the dialog waiting.
        dialog.Type(edit, "0");
        dialog.Press(IDOK);
        staysAbove({WaitForMessageBox(editor->Id()).window, dialog.window});
        EXPECT_EQ(Answer(), complaint);
        staysAbove({dialog.window});
        dialog.Close(IDCANCEL);
    };

    // The normal window has to be the last mode, because the checks after the loop expect nothing
    // to be kept on top any more.
    for (WORD mode : {IDM_FULL_SCREEN, IDM_STAY_ON_TOP, IDM_NORMAL_WINDOW}) {
        Command(mode);
        staysAboveWithItsBox(Ask(IDM_NEW), IDC_NEW_WIDTH, "Must specify a bitmap width!");
    }
    for (HWND shown : {frame, window, toolBrush}) {
        EXPECT_FALSE(KeptOnTop(shown)) << WindowText(shown);
        EXPECT_FALSE(GetWindowLong(shown, GWL_EXSTYLE) & WS_EX_TOPMOST) << WindowText(shown);
    }

    // Nothing is selected in the list, so the button brings up a box instead of the dialog for the
    // name.
    ClickBarButton(bar, renameFileButton);
    staysAbove({WaitForMessageBox(editor->Id()).window});
    EXPECT_TRUE(Answer().starts_with("You must select which image"));
    ClickBarButton(bar, viewerOptionsButton);
    staysAboveWithItsBox(NextDialog(), IDC_THUMB_WIDTH, "This is a incorrect Width");
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; })) << WindowText(GetForegroundWindow());

    // A library's dialog over one of the system's: the batch's folder chooser.
    PostMessage(frame, WM_COMMAND, IDM_BATCH, 0);
    // The command above is posted because a sent one would return only once its dialog had closed,
    // and the test has to work that dialog.
    const Dialog open = NextDialog("Open");
    PanelOf(open).Press(IDC_BATCH_BROWSE);
    const Dialog chooser = NextDialog("Browse folder");
    staysAbove({chooser.window, open.window});
    // The chooser is closed before the dialog beneath it, from the top down as they were stacked.
    chooser.Close(IDCANCEL);
    open.Close(IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return VisibleWindows(editor->Id(), "#32770").empty() && IsWindowEnabled(frame); }));
}

// A window manager maximises or restores a window whose caption is double-clicked, even one that waits for a dialog.
// Once the dialog has ended, each window is where the system has it, and painted: the browser, and the frame maximised.
TEST_F(Browser, AWindowWhoseCaptionIsDoubleClickedWhileItWaitsIsWholeAgain) {
    OpenBrowser();
    Deliver(window, WM_SYSCOMMAND, SC_RESTORE);
    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    PlaceWindow(window, {screen.width / 4, screen.height / 4, screen.width / 2, screen.height / 2});
    // How the X window lies in the window as the system has it; the window manager draws the rest.
    const auto inset = [](HWND shown) {
        const Rect outer = WindowRect(shown), inner = ScreenRectOf(shown);
        return Rect{inner.x - outer.x, inner.y - outer.y, outer.width - inner.width, outer.height - inner.height};
    };
    for (HWND shown : {window, frame}) {
        const std::string caption = WindowText(shown);
        // A square of 8 pixels at the bottom right, 4 from each edge: in a client area of 640 by
        // 400 it starts at 628, 388. That end is uncovered when a window grows back, so missing
        // paint would show there.
        const Rect before = ScreenRectOf(shown),
                   corner{ClientRect(shown).width - 12, ClientRect(shown).height - 12, 8, 8};
        // Taken before the dialog opens, so each window is compared with itself, whether it was
        // maximised or not.
        const Rect expected = inset(shown);
        const Rows painted = RowsOf(ScreenPixels(shown, corner).Pixels());
        const Dialog dialog = Ask(IDM_NEW);
        ClickOnScreen({before.x + before.width / 2, before.y - GetSystemMetrics(SM_CYCAPTION) / 2}, 2);
        // Makes sure that the double click did change the window on the screen; otherwise the
        // checks below would prove nothing.
        EXPECT_TRUE(WaitUntil([&] { return ScreenRectOf(shown) != before; })) << caption;
        dialog.Close(IDCANCEL);
        EXPECT_TRUE(WaitUntil([&] { return inset(shown) == expected; })) << caption << ": " << inset(shown);
        EXPECT_TRUE(WaitUntil([&] { return RowsOf(ScreenPixels(shown, corner).Pixels()) == painted; })) << caption;
    }
}

TEST_F(Browser, CopiesMovesRenamesAndDeletesTheSelectedFileOnly) {
    const std::string from = Subfolder("from"), to = Subfolder("to");
    // Different seeds give the two pictures different contents, so the comparisons below can tell
    // which file ended up where.
    WriteBmp(from + "a b.bmp", RandomDib({20, 20}, 24, 1));
    WriteBmp(from + "c.bmp", RandomDib({20, 20}, 24, 2));
    WriteBytes(to + "c.bmp", TextBytes("older"));
    const Bytes first = ReadBytes(from + "a b.bmp"), second = ReadBytes(from + "c.bmp");
    OpenBrowser({from, to + "gone\\", Subfolder("empty")});
    ChooseRecent(0);
    ASSERT_TRUE(Lists(2));
    // Nothing is selected yet, so all three buttons must only complain and touch no file.
    for (int button : {copyFileButton, renameFileButton, deleteFileButton}) {
        ClickBarButton(bar, button);
        EXPECT_TRUE(Answer().starts_with("You must select which image"));
    }

    // Neither folder has pictures, so the thumbnails still stand for those of the first.
    ChooseRecent(1);
    ChooseRecent(2);
    // The list still holds the two files of the first folder, in order of name: item 0 is "a
    // b.bmp" and item 1 is "c.bmp".
    Select(0);
    Transfer(copyFileButton, folder.Path("from"));
    // The chosen folder is the one the file is in already, so the copy is refused.
    EXPECT_EQ(Answer(), "You can not copy image file onto itself");
    Transfer(copyFileButton, folder.Path("to"));
    EXPECT_EQ(ReadBytes(to + "a b.bmp"), first);

    Select(1);
    for (int answer : {IDNO, IDYES}) {
        // Checked before each transfer, so the second pass shows that No left the older file
        // alone.
        EXPECT_EQ(BytesAsText(ReadBytes(to + "c.bmp")), "older");
        Transfer(moveFileButton, folder.Path("to"));
        Answer(answer);
    }
    // The moved file leaves the list, and the copied one is now the only item.
    ASSERT_TRUE(Lists(1));
    EXPECT_EQ(ReadBytes(to + "c.bmp"), second);

    Select(0);
    // A name with a path in it would take the file out of its folder. It is refused, and the item
    // stays selected for the next try.
    Rename("..\\escaped.bmp");
    EXPECT_TRUE(Answer().starts_with("This is not a valid file name"));
    Rename("d.bmp");
    EXPECT_EQ(FilesIn(from), Names{"d.bmp"});

    OpenFile("from\\d.bmp");
    Select(0);
    for (int answer : {IDNO, IDYES}) {
        // On the second pass this shows that No deleted nothing.
        EXPECT_EQ(ReadBytes(from + "d.bmp"), first);
        ClickBarButton(bar, deleteFileButton);
        NextDialog().Close(answer);
    }
    EXPECT_TRUE(Lists(0));
    EXPECT_EQ(FilesIn(from), Names{});
    // The open image is now the only copy.
    Deliver(ImageWindow(), WM_CLOSE);
    // The image was never changed, yet closing it asks, because its file has gone.
    EXPECT_TRUE(Answer(IDNO).starts_with("Save graphics object before closing?"));
}

}  // namespace
