// The editor as a whole: starting, the hand-off, the settings, the window modes, and closing.
#include <winternl.h>

#include <cstring>

#include "app/resources/dialogs/files.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"
#include "tests/support/mutation.h"

namespace {

class FrameTest : public EditorTest {
protected:
    std::string Question(const std::string& name) {
        return "Save graphics object before closing?\n" + folder.Path(name);
    }

    std::optional<DWORD> RunSecondEditor(const std::string& arguments) {
        return Process(folder.Path("Korvelt.exe"), arguments, folder.Path()).WaitForExit();
    }

    // Opens a picture and changes it. Returns what it has become.
    Dib OpenModified(const std::string& name) {
        Open(DibOf(24, {{0x102030}}), name);
        Command(IDM_NEGATIVE);
        return DibOf(24, {{0xEFDFCF}});
    }

    bool Topmost() { return GetWindowLong(frame, GWL_EXSTYLE) & WS_EX_TOPMOST; }
};

int32_t SettingAt(size_t offset) {
    int32_t value;
    std::memcpy(&value, &ReadBytes("korvelt.cfg").at(offset), sizeof value);
    return value;
}

// Private pages that are committed or reserved.
size_t BytesHeld(HANDLE process) {
    size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQueryEx(process, at, &region, sizeof region); at += region.RegionSize)
        bytes += region.State != MEM_FREE && region.Type == MEM_PRIVATE ? region.RegionSize : 0;
    return bytes;
}

// Wine's GetGuiResources always answers 0, so this counts the entries of the process's table of GDI handles.
ptrdiff_t GdiObjectsHeld(HANDLE process) {
    struct Entry {
        uint8_t before[14], type, after[9];
    };
    constexpr size_t tableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    PROCESS_BASIC_INFORMATION basics{};
    NtQueryInformationProcess(process, ProcessBasicInformation, &basics, sizeof basics, nullptr);
    void* table = nullptr;
    ReadProcessMemory(process, reinterpret_cast<char*>(basics.PebBaseAddress) + tableOffset, &table, sizeof table,
                      nullptr);
    std::vector<Entry> entries(0x10000);
    ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(Entry), nullptr);
    return std::ranges::count_if(entries, &Entry::type);
}

TEST_F(FrameTest, OpensPicturesFromTheCommandLineASecondEditorAndTheRecentFiles) {
    const std::pair<const char*, const char*> files[] = {
        {"one bit.bmp", "-monochrome"},
        {"four.bmp", "-colors 16"},
        {"eight.bmp", "-colors 200"},
        {"true.bmp", "-type truecolor"},
    };
    for (const auto& [name, depth] : files)
        Convert(std::string("-seed 3 -size 61x37 plasma: -depth 8 ") + depth + " -compress none 'bmp3:" + name + "'");

    Start("\"one bit.bmp\"");
    EXPECT_EQ(ImagePath(), folder.Path("one bit.bmp"));
    EXPECT_TRUE(Shows(ReadWithImageMagick("one bit.bmp")));
    // The frame's caption changes with this.
    Deliver(ImageWindow(), WM_SYSCOMMAND, SC_MAXIMIZE);
    for (const auto& [name, depth] : std::span(files).subspan(1)) {
        EXPECT_EQ(RunSecondEditor(name), 0u);
        EXPECT_TRUE(Shows(ReadWithImageMagick(name))) << name;
    }
    EXPECT_EQ(ReadBytes("kvopened.cfg").size(), 1500u);
    EXPECT_EQ(RunSecondEditor("FOUR.BMP"), 0u);
    EXPECT_EQ(ImagePath(), folder.Path("four.bmp"));
    EXPECT_EQ(ImageWindows().size(), 4u);

    Quit();
    Start();
    for (WORD command = IDM_RECENT_FIRST; const auto& [name, depth] : files) {
        Command(command++);
        EXPECT_TRUE(Shows(ReadWithImageMagick(name))) << name;
    }
    Command(IDM_RECENT_LAST);
    EXPECT_EQ(ImageWindows().size(), 4u);

    // The command line is measured as typed: seven characters name no picture, however long the path they make.
    Quit();
    WriteBmp("abc.bmp", RandomDib({5, 5}, 24));
    Start("abc.bmp");
    EXPECT_TRUE(ImageWindows().empty());
}

TEST_F(FrameTest, AHandOffWaitsForAnOpenDialogAndSurvivesAnyFile) {
    OpenModified("first.bmp");
    WriteBmp("second.bmp", RandomDib({5, 5}, 24));
    const Dialog question = Ask(IDM_CLOSE_ALL, "Question");
    EXPECT_EQ(RunSecondEditor("second.bmp"), 0u);
    EXPECT_EQ(ImageWindows().size(), 1u);
    question.Close(IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return ImageWindows().size() == 2; }));

    WriteBytes("kvopened.cfg", Bytes(4000, 'a'));
    Ask(IDM_HAND_OFF, "Korvelt - message").Close();
    DeleteFile("kvopened.cfg");
    Command(IDM_HAND_OFF);
    EXPECT_EQ(ImageWindows().size(), 2u);
}

// A library's box belongs to the window that the user works in. A click on that window, which brings it to the front,
// leaves the box above it, and once the box is answered the keyboard is the editor's again.
TEST_F(FrameTest, ALibrarysBoxStaysAboveTheFrameAndGivesBackTheKeyboard) {
    Open(RandomDib({5, 5}, 24));
    const Rect client = ClientRect(frame);
    const Point aside{client.width / 4, client.height * 3 / 4};
    ClickOnScreen(frame, aside);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == frame; }));
    WriteBytes("damaged.tif", Bytes(100, 'x'));
    HandOff("damaged.tif");
    const Dialog box = Ask(IDM_HAND_OFF);
    ASSERT_TRUE(box.IsMessageBox());
    EXPECT_EQ(GetWindow(box.window, GW_OWNER), frame);

    ClickOnScreen(frame, aside);
    ClickOnScreen(box.Control(IDOK), Middle(ClientRect(box.Control(IDOK))));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window); })) << "the box went behind the frame";
    EXPECT_EQ(Answer(), "Error was ocured while reading/loading a image");
    // The window manager hands the keys back in its own time, and keys typed meanwhile reach no window.
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; }));
    PressKey("F7");
    NextDialog("Image informations").Close();
}

// A waiting dialog stays above the editor's windows, but leaves room above it while the user works in another program,
// which may be the help that the dialog opened; a click on the editor brings it back on top.
// And when the user comes back, the keys go back to the window beneath each box and dialog that ends, not to the
// program that had them last.
TEST_F(FrameTest, AWaitingDialogMakesRoomForAnotherProgram) {
    Open(RandomDib({5, 5}, 24));
    const Dialog dialog = Ask(IDM_NEW);
    dialog.Type(IDC_NEW_WIDTH, "");
    dialog.Press(IDOK);
    const Dialog box = WaitForMessageBox(editor->Id());
    EXPECT_TRUE(WaitUntil([&] { return KeptOnTop(dialog.window) && KeptOnTop(box.window); }));
    const HWND other = CreateWindowEx(0, "static", "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 500, 300,
                                      200, nullptr, nullptr, nullptr, nullptr);
    ClickOnScreen(other, Middle(ClientRect(other)));
    EXPECT_TRUE(WaitUntil([&] { return !KeptOnTop(dialog.window) && !KeptOnTop(box.window); }))
        << "the dialog stays above another program";
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == other; }));
    const Rect client = ClientRect(frame);
    ClickOnScreen(frame, {client.width - 40, client.height - 40});
    EXPECT_TRUE(WaitUntil([&] { return KeptOnTop(dialog.window) && KeptOnTop(box.window); }))
        << "the dialog is not on top again";
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == box.window; }));
    PressKey("Return");
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == dialog.window; })) << "the keys went back elsewhere";
    PressKey("Escape");
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; })) << "the keys went back elsewhere";
    PressKey("F7");
    NextDialog("Image informations").Close();
    DestroyWindow(other);
}

// The help, another program, comes above a frame that stays on top, with the keyboard; a click on the frame brings the
// editor back on top, with the keyboard.
TEST_F(FrameTest, TheHelpComesAboveAFrameThatStaysOnTop) {
    Open(RandomDib({5, 5}, 24));
    Command(IDM_STAY_ON_TOP);
    PostMessage(frame, WM_COMMAND, IDM_HELP, 0);
    HWND help = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<HWND> stacked = StackedWindows();
        const auto shown = std::ranges::find(stacked, std::string("MS_WINHELP"), ClassName);
        return (help = shown == stacked.end() ? nullptr : *shown) != nullptr;
    }));
    DWORD helpProcess = 0;
    GetWindowThreadProcessId(help, &helpProcess);
    const KernelHandle viewer(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, helpProcess));
    const auto above = [](HWND upper, HWND lower) {
        const std::vector<HWND> stacked = StackedWindows();
        return std::ranges::find(stacked, upper) < std::ranges::find(stacked, lower);
    };
    EXPECT_TRUE(WaitUntil([&] { return above(help, frame) && !KeptOnTop(frame); })) << "the help is beneath the frame";
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == help; })) << "the help has not the keys";

    PostMessage(help, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(viewer.get(), 0) == WAIT_OBJECT_0; }));
    // Should it still run, it would outlive the test.
    TerminateProcess(viewer.get(), 0);
    const Rect client = ClientRect(frame);
    ClickOnScreen(frame, {client.width / 4, client.height * 3 / 4});
    EXPECT_TRUE(WaitUntil([&] { return KeptOnTop(frame); })) << "the frame is not on top again";
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; }));
    PressKey("F7");
    NextDialog("Image informations").Close();
}

TEST_F(FrameTest, WritesSettingsThatTheNextStartObeys) {
    constexpr Rect place{40, 60, 700, 500};
    Start();
    EXPECT_TRUE(IsZoomed(frame));
    Deliver(frame, WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_TRUE(WaitUntil([&] { return PlaceWindow(frame, place), WindowRect(frame) == place; }));
    Command(IDM_GRID);
    Quit();
    EXPECT_EQ(ReadBytes("korvelt.cfg").size(), 3734u);
    EXPECT_EQ(SettingAt(565), 1);

    Start();
    EXPECT_FALSE(IsZoomed(frame));
    EXPECT_EQ(WindowRect(frame), place);
}

TEST_F(FrameTest, RunsWithAnySettingsFile) {
    const Bytes shipped = ReadBytes("korvelt.cfg");
    WriteBmp("picture.bmp", RandomDib({300, 200}, 24));
    for (const Bytes& settings :
         {Bytes{}, Bytes(3734, 0), Bytes(3734, 0x7F), Bytes(9000, 0xFF), Mutated(shipped, 1), Mutated(shipped, 2)}) {
        WriteBytes("korvelt.cfg", settings);
        Start("picture.bmp");
        Command(IDM_GRID);
        EXPECT_EQ(ImageSize(), (Size{300, 200}));
        Quit();
        EXPECT_EQ(ReadBytes("korvelt.cfg").size(), 3734u);
    }
}

// Wine may take the pointer for itself while the frame fills the screen and has the keys; once the frame has left full
// screen, a click on another of the editor's windows gives that window the keys again.
TEST_F(FrameTest, AfterFullScreenAClickGivesAnotherWindowTheKeys) {
    Open(RandomDib({5, 5}, 24));
    Command(IDM_FULL_SCREEN);
    const Rect client = ClientRect(frame);
    ClickOnScreen(frame, {client.width - 40, client.height - 40});
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; }));
    // Chosen again, it leaves full screen.
    Command(IDM_FULL_SCREEN);
    const HWND toolBrush = Bar("ToolBrush");
    ClickOnScreen(toolBrush, {4, ClientRect(toolBrush).height - 4});
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == toolBrush; })) << "the keys stayed with the frame";
}

TEST_F(FrameTest, ChangesBetweenItsThreeWindowModes) {
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Start();
    const Rect normal = WindowRect(frame);
    Command(IDM_FULL_SCREEN);
    EXPECT_TRUE(WaitUntil([&] { return WindowRect(frame) == screen; })) << WindowRect(frame);
    EXPECT_EQ(ClientRect(frame).width, screen.width);
    EXPECT_TRUE(Topmost());
    Command(IDM_FULL_SCREEN);
    EXPECT_TRUE(WaitUntil([&] { return WindowRect(frame) == normal; })) << WindowRect(frame);
    EXPECT_FALSE(Topmost());

    Command(IDM_STAY_ON_TOP);
    EXPECT_TRUE(Topmost());
    Command(IDM_FULL_SCREEN);
    Deliver(frame, WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(GetWindowLong(frame, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(Topmost());
    Command(IDM_NORMAL_WINDOW);
    EXPECT_FALSE(Topmost());
}

TEST_F(FrameTest, TheStatusBarExplainsMenuItemsUnlessItIsHidden) {
    Start();
    EXPECT_EQ(StatusText(0), "Quillex");
    Deliver(frame, WM_MENUSELECT, MAKEWPARAM(IDM_EXIT, MF_HILITE), 1);
    EXPECT_EQ(StatusText(0), "Quits this application");
    Deliver(frame, WM_MENUSELECT, MAKEWPARAM(9, MF_POPUP), 1);
    EXPECT_EQ(StatusText(0), "");
    Deliver(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(StatusText(0), "Korvelt");

    // By its key, with no image window to take it.
    const HWND client = FindWindowEx(frame, nullptr, "MDIClient", nullptr);
    const Rect before = WindowRect(client);
    PostMessage(client, WM_KEYDOWN, VK_F6, 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowRect(client).height > before.height; }));
    Deliver(frame, WM_MENUSELECT, MAKEWPARAM(IDM_EXIT, MF_HILITE), 1);
    EXPECT_EQ(StatusText(0), "Korvelt");
    Command(IDM_STATUS_BAR);
    EXPECT_EQ(WindowRect(client), before);

    // This replaces the bar.
    Deliver(frame, WM_SYSCOLORCHANGE);
    EXPECT_EQ(StatusText(1), "Palette");
    EXPECT_EQ(WindowRect(client), before);
}

TEST_F(FrameTest, ExitAsksAboutEachModifiedImageAndStopsAtCancel) {
    const Dib changed = OpenModified("yes.bmp");
    OpenModified("no.bmp");
    OpenModified("cancel.bmp");
    Open(RandomDib({3, 3}, 8), "untouched.bmp");

    Ask(IDM_EXIT, "Question");
    EXPECT_EQ(Answer(IDYES), Question("yes.bmp"));
    EXPECT_EQ(Answer(IDNO), Question("no.bmp"));
    EXPECT_EQ(Answer(IDCANCEL), Question("cancel.bmp"));
    EXPECT_EQ(ImageWindows().size(), 2u);
    EXPECT_EQ(ImagePath(), folder.Path("cancel.bmp"));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("yes.bmp").Pixels(), changed.Pixels()));
    EXPECT_FALSE(PixelsMatch(ReadWithImageMagick("no.bmp").Pixels(), changed.Pixels()));
}

TEST_F(FrameTest, AShutdownAsksAboutModifiedImagesToo) {
    const Dib changed = OpenModified("photo.bmp");
    Deliver(frame, WM_QUERYENDSESSION);
    EXPECT_EQ(Answer(IDYES), Question("photo.bmp"));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("photo.bmp").Pixels(), changed.Pixels()));
}

TEST_F(FrameTest, AWindowClosesItsOwnImageAndStaysWhenTheSaveFails) {
    const Dib changed = OpenModified("behind.bmp");
    const HWND behind = ImageWindow();
    const Dib other = RandomDib({9, 9}, 4);
    Open(other, "front.bmp");

    SetFileAttributes("behind.bmp", FILE_ATTRIBUTE_READONLY);
    Deliver(behind, WM_CLOSE);
    EXPECT_EQ(Answer(IDYES), Question("behind.bmp"));
    Answer();
    ASSERT_TRUE(IsWindow(behind));

    SetFileAttributes("behind.bmp", FILE_ATTRIBUTE_NORMAL);
    Deliver(behind, WM_CLOSE);
    Answer(IDYES);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(behind); }));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("behind.bmp").Pixels(), changed.Pixels()));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), ShownColors(other).Pixels()));
}

TEST_F(FrameTest, UndoAndDuplicateLeaveImagesThatClosingAsksAbout) {
    CreateDirectory("my.pictures", nullptr);
    const Dib changed = OpenModified("my.pictures\\photo.bmp");
    Command(IDM_SAVE);
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(DibOf(24, {{0x102030}})));
    Command(IDM_UNDO_FORWARD);
    Command(IDM_DUPLICATE);
    EXPECT_TRUE(Shows(changed));

    Ask(IDM_CLOSE_ALL, "Question");
    EXPECT_EQ(Answer(IDNO), Question("my.pictures\\photo.bmp"));
    EXPECT_EQ(Answer(IDNO), Question("my.pictures\\photo1.bmp"));
    EXPECT_TRUE(WaitUntil([&] { return ImageWindows().empty(); }));
}

TEST_F(FrameTest, OpeningAndClosingLeavesNothingBehind) {
    WriteBmp("true.bmp", RandomDib({200, 150}, 24));
    WriteBmp("palette.bmp", RandomDib({200, 150}, 8));
    const auto openAndClose = [&](int times) {
        for (int i = 0; i < times; ++i) {
            OpenFile(i % 2 ? "true.bmp" : "palette.bmp");
            Deliver(ImageWindow(), WM_CLOSE);
        }
    };
    Start();
    Command(IDM_GRID);
    openAndClose(10);
    const size_t bytes = BytesHeld(editor->Handle());
    const ptrdiff_t objects = GdiObjectsHeld(editor->Handle());
    ASSERT_GT(objects, 0);

    openAndClose(200);
    // The heap breathes by a few pages. A single page lost with each image would come to three times this.
    EXPECT_LE(BytesHeld(editor->Handle()), bytes + 256 * 1024);
    // The system caches a few device contexts.
    EXPECT_NEAR(GdiObjectsHeld(editor->Handle()), objects, 10);
}

}  // namespace
