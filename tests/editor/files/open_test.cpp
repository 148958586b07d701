#include <windows.h>

#include <commctrl.h>

#include <utility>

#include "app/resources/dialogs/files.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/files/file_test.h"

namespace {

using Opening = FileTest;

void SelectLastFile(const Dialog& dialog) {
    const HWND list = GetWindow(FindWindowEx(dialog.window, nullptr, "SHELLDLL_DefView", nullptr), GW_CHILD);
    LVITEM item{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    SendWithBuffer(list, LVM_SETITEMSTATE, ListView_GetItemCount(list) - 1,
                   {reinterpret_cast<uint8_t*>(&item), sizeof item});
}

TEST_F(Opening, SeveralFilesTakesEachInItsOwnFormatFromTheLastToTheFirst) {
    const Dib first = RandomDib({20, 10}, 4);
    WriteWithImageMagick(first, "a.gif");
    WriteWithImageMagick(RandomDib({9, 9}, 24), "b.png");
    WriteBmp("c.dib", RandomDib({9, 9}, 1));
    Start();
    ChooseFile(IDM_OPEN, FormatId::AllFiles, R"("a.gif" "b.png" "c.dib")");
    EXPECT_EQ(ImageWindows().size(), 3u);
    EXPECT_TRUE(Shows(first));
}

TEST_F(Opening, MoreFilesThanThereIsRoomForSaysSo) {
    std::string names;
    for (int i = 0; i < 51; ++i) {
        WriteBmp(Format("%d", i), DibOf(24, {{i}}));
        names += Format("\"%d\" ", i);
    }
    Start();
    ChooseFile(IDM_ADD_BAR_IMAGE, FormatId::Bmp, names);
    EXPECT_EQ(Answer(), "Too much open files");
}

TEST_F(Opening, ADamagedFileLeavesTheActiveImageActive) {
    const Dib picture = RandomDib({9, 9}, 24);
    Open(picture);
    WriteBytes("bad.bmp", Bytes(100, 'x'));
    ChooseFile(IDM_OPEN, FormatId::Bmp, "bad.bmp");
    EXPECT_EQ(Answer(), "Not a Windows DIB file!");
    EXPECT_EQ(Answer(), "Error was ocured while reading/loading a image");
    ChooseFile(IDM_OPEN, FormatId::Gif, "bad.bmp");
    EXPECT_EQ(Answer(), "Error, while reading from file");

    EXPECT_EQ(ImageWindows().size(), 1u);
    DeleteFile("picture.bmp");
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), picture.Pixels()));
}

TEST_F(Opening, AsALayerIsForTrueColorImagesOnly) {
    WriteBmp("layer.bmp", RandomDib({20, 4}, 4));
    for (int depth : {8, 24}) {
        Open(RandomDib({9, 9}, depth));
        ChooseFile(IDM_INSERT_LAYER, FormatId::Bmp, "layer.bmp");
        EXPECT_EQ(ImageWindows().size(), 1u);
        EXPECT_EQ(AsksBeforeClosing(), depth == 24);
    }
}

TEST_F(Opening, ShowsAPreviewOfTheSelectedFile) {
    const Dib picture = RandomDib({20, 10}, 4);
    WriteBmp("zebra.bmp", picture);
    Start();
    const Dialog dialog = InFolder(Ask(IDM_OPEN)), panel = PanelOf(dialog);
    dialog.Select(cmb1, 0);
    SelectLastFile(dialog);

    ASSERT_TRUE(WaitUntil([&] { return panel.Text(IDC_OPEN_BYTES) == "SIZE IMAGE = 600 Bytes"; }));
    EXPECT_EQ(panel.Text(IDC_OPEN_WIDTH), "WIDTH  = 20");
    EXPECT_EQ(panel.Text(IDC_OPEN_DEPTH), "BITS PER PIXEL = 4");
    const HWND pane = panel.Control(IDC_OPEN_PICTURE);
    const Rect middle{(ClientRect(pane).width - 20) / 2, (ClientRect(pane).height - 10) / 2, 20, 10};
    EXPECT_TRUE(
        WaitUntil([&] { return SamePixels(ScreenPixels(pane, middle).Pixels(), ShownColors(picture).Pixels()); }));
    dialog.Close(IDCANCEL);
}

class Batch : public FileTest {
protected:
    Dialog StartBatch() {
        // The status dialog is there before the file dialog, and would pass for the answer to a delivered command.
        PostMessage(frame, WM_COMMAND, IDM_BATCH, 0);
        return NextDialog("Open");
    }

    // Converts the files of the test's folder, read in one format, into its folder "out" in another, and returns the
    // log.
    Dialog ConvertFiles(FormatId from, FormatId to, const std::string& names) {
        const Dialog dialog = InFolder(StartBatch());
        PanelOf(dialog).Select(IDC_BATCH_FORMAT, static_cast<int>(to) - 1);
        PanelOf(dialog).Type(IDC_BATCH_FOLDER, folder.Path("out"));
        dialog.Select(cmb1, static_cast<int>(from) - 1);
        dialog.ChooseFile(names);
        return BatchLog();
    }
};

TEST_F(Batch, ConvertsWhatItCanAndLogsTheTruth) {
    const Dib picture = RandomDib({20, 10}, 8);
    WriteWithImageMagick(picture, "good.tiff");
    WriteBmp("locked.bmp", picture);
    WriteBytes("bad.pcx", Bytes(200));
    CreateDirectory("out", nullptr);
    CreateDirectory("out\\locked.png", nullptr);
    Start();

    const Dialog status = ConvertFiles(FormatId::AllFiles, FormatId::Png, R"("good.tiff" "bad.pcx" "locked.bmp")");
    ASSERT_TRUE(WaitUntil([&] { return status.Text(IDC_BATCHSTATUS_LOG).find("Total") != std::string::npos; }));
    const auto line = [&](const char* start, const char* name) { return start + folder.Path(name) + "\r\n"; };
    EXPECT_EQ(status.Text(IDC_BATCHSTATUS_LOG),
              line("1, Opening = ", "locked.bmp") + "Opening: OK\r\n" + line("1, Writing = ", "out\\locked.png") +
                  "Writing: Error!!!\r\n" + line("2, Opening = ", "bad.pcx") + "Opening: Error\r\n" +
                  line("3, Opening = ", "good.tiff") + "Opening: OK\r\n" + line("3, Writing = ", "out\\good.png") +
                  "Writing: OK\r\n\r\nTotal files converted: 1\r\n");
    // The log stays above the frame and the ToolBrush window, however they are clicked, and keeps the keyboard until
    // it is closed.
    const HWND toolBrush = Bar("ToolBrush");
    ClickOnScreen(frame, Middle(ClientRect(frame)));
    ClickOnScreen(toolBrush, {4, ClientRect(toolBrush).height - 4});
    const std::vector<HWND> stacked = StackedWindows();
    for (HWND waiting : {frame, toolBrush})
        EXPECT_LT(std::ranges::find(stacked, status.window), std::ranges::find(stacked, waiting))
            << WindowText(waiting);
    EXPECT_FALSE(IsWindowEnabled(frame));
    PressKey("Return");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(status.window) && IsWindowEnabled(frame); }));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("out\\good.png").Pixels(), ShownColors(picture).Pixels()));
    Quit();
}

// From its first file to its last, a batch is the editor's only work. Each box of a damaged file has the keyboard and
// stays above the log; closing the log, the frame's menu and its close button start nothing meanwhile, and the batch
// writes the rest of its files, whole, into its own folder in its own format.
TEST_F(Batch, IsTheEditorsOnlyWorkUntilItEnds) {
    const Dib picture = RandomDib({40, 30}, 24);
    WriteWithImageMagick(picture, "whole.tif");
    const Bytes whole = ReadBytes("whole.tif"), damaged(whole.begin(), whole.begin() + whole.size() / 2);
    for (const char* name : {"a", "c", "d", "f"})
        WriteBytes(name + std::string(".tif"), whole);
    for (const char* name : {"b", "e"})
        WriteBytes(name + std::string(".tif"), damaged);
    CreateDirectory("out", nullptr);
    Start();

    const Dialog status =
        ConvertFiles(FormatId::Tiff, FormatId::Bmp, R"("a.tif" "b.tif" "c.tif" "d.tif" "e.tif" "f.tif")");
    const auto answerWithTheKeyboard = [&](const Dialog& box) {
        ASSERT_TRUE(box.IsMessageBox());
        const std::vector<HWND> stacked = StackedWindows();
        EXPECT_LT(std::ranges::find(stacked, box.window), std::ranges::find(stacked, status.window));
        EXPECT_FALSE(IsWindowEnabled(status.window));
        ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == box.window; })) << "the box has not the keyboard";
        PressKey("Return");
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window); }));
    };

    const Dialog first = WaitForMessageBox(editor->Id());
    answerWithTheKeyboard(first);
    const Dialog second = WaitForMessageBox(editor->Id());
    ASSERT_NE(second.window, first.window);
    // The log may be closed between two files, and so at any moment.
    status.Close();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(status.window); }));
    ClickOnScreen(frame, {20, -GetSystemMetrics(SM_CYMENU) / 2 - 2});
    Deliver(frame, WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(IsWindowEnabled(frame));
    EXPECT_TRUE(VisibleWindows(editor->Id(), "#32768").empty()) << "the frame's menu opened";
    answerWithTheKeyboard(second);

    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(frame); }));
    EXPECT_EQ(FilesIn(folder.Path("out")), (std::vector<std::string>{"a.bmp", "c.bmp", "d.bmp", "f.bmp"}));
    for (const char* name : {"a", "c", "d", "f"}) {
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick(Format("out\\%s.bmp", name)).Pixels(), picture.Pixels())) << name;
        EXPECT_EQ(ReadBytes(name + std::string(".tif")), whole) << name;
    }
    EXPECT_EQ(ReadBytes("b.tif"), damaged);
    Quit();
}

// With the keyboard alone: as a box of a batch ends the keys go back to the log, and as the log ends to the window that
// the batch was started from, the frame or the ToolBrush window, without a click; or as the batch ends, when its log
// has been closed before.
TEST_F(Batch, GivesTheKeysBackToTheWindowBeneathAsEachOfItsWindowsEnds) {
    const Dib picture = OpenBesideABatchsFiles();
    const HWND toolBrush = Bar("ToolBrush");
    // Its caption would start a move, which the window manager ends with the next key.
    const Point frameAside = Middle(ClientRect(frame)), toolBrushAside{4, ClientRect(toolBrush).height - 4};
    struct Round {
        const char* names;
        int boxes;
        HWND startedFrom;
        Point click;  // which makes it the active window, and does nothing else
    };
    const Round rounds[] = {{R"("whole.tif")", 0, frame, frameAside},
                            {R"("whole.tif" "damaged.tif")", 1, frame, frameAside},
                            {R"("damaged.tif" "whole.tif" "damaged.tif")", 2, toolBrush, toolBrushAside}};
    const auto hasTheKeys = [](HWND window) { return WaitUntil([&] { return KeyboardWindow() == window; }); };

    for (const Round& round : rounds) {
        SCOPED_TRACE(round.names);
        ClickOnScreen(round.startedFrom, round.click);
        ASSERT_TRUE(hasTheKeys(round.startedFrom));
        const Dialog status = ConvertFiles(FormatId::Tiff, FormatId::Bmp, round.names);
        for (int answered = 0; answered < round.boxes; ++answered) {
            const Dialog box = WaitForMessageBox(editor->Id());
            ASSERT_TRUE(hasTheKeys(box.window)) << "the box has not the keys";
            PressKey("Return");
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box.window); }));
            EXPECT_TRUE(hasTheKeys(status.window)) << "the log has not the keys after a box";
        }
        ASSERT_TRUE(WaitUntil([&] { return status.Text(IDC_BATCHSTATUS_LOG).find("Total") != std::string::npos; }));
        EXPECT_TRUE(hasTheKeys(status.window)) << "the log has not the keys";
        PressKey("Return");
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(status.window); }));
        EXPECT_TRUE(hasTheKeys(round.startedFrom)) << "the window beneath the log has not the keys";
        PressKey("F7");
        NextDialog("Image informations").Close();
    }

    // With the log closed in the middle, the keys go back as the batch ends.
    ClickOnScreen(frame, frameAside);
    ASSERT_TRUE(hasTheKeys(frame));
    const Dialog status = ConvertFiles(FormatId::Tiff, FormatId::Bmp, R"("whole.tif" "damaged.tif")");
    // The log waits beneath the box, disabled, and so is closed here by a message, once the box has the keys.
    const Dialog box = WaitForMessageBox(editor->Id());
    ASSERT_TRUE(hasTheKeys(box.window)) << "the box has not the keys";
    status.Close();
    ASSERT_TRUE(hasTheKeys(box.window)) << "the box has not the keys after the log";
    PressKey("Return");
    EXPECT_TRUE(hasTheKeys(frame)) << "the frame has not the keys after the batch";
    PressKey("F7");
    NextDialog("Image informations").Close();
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("out\\whole.bmp").Pixels(), picture.Pixels()));
    Quit();
}

// The user works in another program while a box of the batch waits, and again once the batch has ended, and each time
// comes back by a click on a window that waits, of the frame's thread or of the log's, which has one of its own: the
// keys go to the box, to the log as the box ends, and to the frame as the log ends, not to that program.
TEST_F(Batch, GivesTheKeysBackToTheEditorAfterAnotherProgram) {
    OpenBesideABatchsFiles();
    WriteBytes("damaged2.tif", ReadBytes("damaged.tif"));
    // Beside the frame, which comes above it when clicked.
    constexpr Rect framePlace{0, 0, 800, 600};
    Deliver(frame, WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return PlaceWindow(frame, framePlace), WindowRect(frame) == framePlace; }));
    const Rect client = ClientRect(frame);
    const Point frameAside{client.width - 40, client.height - 40};
    ClickOnScreen(frame, frameAside);
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; }));
    const HWND other = CreateWindowEx(0, "static", "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 820, 100, 300,
                                      200, nullptr, nullptr, nullptr, nullptr);
    const auto goAndComeBack = [&](HWND window, Point point) {
        ClickOnScreen(other, Middle(ClientRect(other)));
        ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == other; })) << "the other program has not the keys";
        ClickOnScreen(window, point);
    };

    const Dialog status = ConvertFiles(FormatId::Tiff, FormatId::Bmp, R"("whole.tif" "damaged.tif" "damaged2.tif")");
    const HWND text = status.Control(IDC_BATCHSTATUS_LOG);
    const std::pair<HWND, Point> ways[] = {{frame, frameAside}, {text, Middle(ClientRect(text))}};
    for (const auto& [window, point] : ways) {
        // The user sees the box come up, with the keys, before going to the other program.
        const Dialog box = WaitForMessageBox(editor->Id());
        ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == box.window; })) << "the box has not the keys";
        ASSERT_NO_FATAL_FAILURE(goAndComeBack(window, point));
        ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == box.window; })) << "the box has not the keys";
        PressKey("Return");
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box.window); }));
        EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == status.window; })) << "the log has not the keys";
    }
    ASSERT_TRUE(WaitUntil([&] { return status.Text(IDC_BATCHSTATUS_LOG).find("Total") != std::string::npos; }));

    for (const auto& [window, point] : ways) {
        ASSERT_NO_FATAL_FAILURE(goAndComeBack(window, point));
        ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == status.window; })) << "the log has not the keys";
    }
    PressKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(status.window); }));
    EXPECT_TRUE(WaitUntil([&] { return KeyboardWindow() == frame; })) << "the frame has not the keys";
    PressKey("F7");
    NextDialog("Image informations").Close();
    DestroyWindow(other);
}

// The log shows the files as they go by and ends at once at its OK, while the editor is busy with a file: nothing that
// its own window does waits for the one that converts.
TEST_F(Batch, ItsLogStaysAliveWhileAFileIsConverted) {
    constexpr int count = 30;
    const Dib picture = RandomDib({3000, 2000}, 24);
    WriteWithImageMagick(picture, "-compress none 1.tif");
    const Bytes whole = ReadBytes("1.tif");
    std::string names;
    for (int number = 1; number <= count; ++number) {
        if (number > 1)
            WriteBytes(Format("%d.tif", number), whole);
        names += Format("\"%d.tif\" ", number);
    }
    CreateDirectory("out", nullptr);
    Start();

    const Dialog status = ConvertFiles(FormatId::Tiff, FormatId::Bmp, names);
    const auto written = [&] { return static_cast<int>(FilesIn(folder.Path("out"), "*.bmp").size()); };
    const HWND ok = status.Control(IDOK);
    const Rect face{6, 6, 6, ClientRect(ok).height - 12};
    const COLORREF faceColor = GetSysColor(COLOR_BTNFACE);
    const int faceRgb = GetRValue(faceColor) << 16 | GetGValue(faceColor) << 8 | GetBValue(faceColor);
    const Dib buttonFace = DibOf(24, Rows(face.height, std::vector<int>(face.width, faceRgb)));
    ASSERT_TRUE(WaitUntil([&] { return PixelsMatch(ScreenPixels(ok, face).Pixels(), buttonFace.Pixels()); }))
        << "the log is not drawn";
    EXPECT_LT(written(), count) << "the log was drawn only at the end";
    ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == status.window; }));
    PressKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(status.window); }));
    EXPECT_LT(written(), count) << "the log ended only with the batch";

    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(frame); }));
    ASSERT_EQ(written(), count);
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("out\\1.bmp").Pixels(), picture.Pixels()));
    const Bytes first = ReadBytes("out\\1.bmp");
    for (int number = 2; number <= count; ++number)
        EXPECT_TRUE(ReadBytes(Format("out\\%d.bmp", number)) == first) << number;
    Quit();
}

// A folder chooser that is cancelled, by its button or by Escape, leaves the destination that was typed; one that is
// accepted puts its folder there.
TEST_F(Batch, TheFolderChooserChangesTheDestinationOnlyWhenAccepted) {
    CreateDirectory("out", nullptr);
    Start();
    const Dialog open = StartBatch(), panel = PanelOf(open);
    const std::string typed = folder.Path("out");
    panel.Type(IDC_BATCH_FOLDER, typed);
    for (const char* end : {"Cancel", "Escape"}) {
        panel.Press(IDC_BATCH_BROWSE);
        const Dialog chooser = NextDialog("Browse folder");
        if (end == std::string("Escape")) {
            ASSERT_TRUE(WaitUntil([&] { return KeyboardWindow() == chooser.window; }));
            PressKey("Escape");
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(chooser.window); }));
        } else {
            chooser.Close(IDCANCEL);
        }
        EXPECT_EQ(panel.Text(IDC_BATCH_FOLDER), typed) << end;
    }
    panel.Press(IDC_BATCH_BROWSE);
    NextDialog("Browse folder").Close(IDOK);
    EXPECT_EQ(panel.Text(IDC_BATCH_FOLDER), typed.substr(0, 3));
    open.Close(IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return VisibleWindows(editor->Id(), "#32770").empty() && IsWindowEnabled(frame); }));
}

TEST_F(Batch, CancelledAtOnceLeavesNothingBehind) {
    Start();
    for (int round = 0; round < 3; ++round) {
        StartBatch().Close(IDCANCEL);
        ASSERT_TRUE(
            WaitUntil([&] { return VisibleWindows(editor->Id(), "#32770").empty() && IsWindowEnabled(frame); }));
    }
    Quit();
}

}  // namespace
