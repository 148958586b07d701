/*
 * Checks the New Image dialog and the screen capture dialog by the images they leave in the
 * editor. New images are saved and their BMP headers read back for size, depth and colours, and
 * captures are compared with a flat green window that the test itself puts on the screen. Several
 * tests count on the order of the open images, where the latest is the active one, and on a saved
 * image closing without a question.
 */
#include "app/resources/dialogs/files.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"
#include "common/win/module.h"
#include "common/win/window.h"
#include "tests/editor/files/file_test.h"

namespace {

class NewImages : public FileTest {
protected:
    // Saves the active image, which is a BMP file, and reads its header and colours.
    LayerHeader SavedHeader() {
        Command(IDM_SAVE);
        Bytes file = ReadBytes(ImagePath());
        // A file can be shorter than a header with its full colour table: 9 by 9 pixels at 24 bits
        // take 54 + 9 * 28 = 306 bytes. The resize fills the rest with zeros, so that the read
        // below stays inside the buffer.
        file.resize(sizeof(BITMAPFILEHEADER) + sizeof(LayerHeader));
        return ByteReader(std::span(file).subspan(sizeof(BITMAPFILEHEADER))).Read<LayerHeader>();
    }
};

TEST_F(NewImages, ComeInFiveDepths) {
    Start();
    const struct {
        // `entry` is the place in the colour table that is compared. At 24 bits there is no table,
        // and entry 0 falls on the first pixel bytes, which are black.
        int radio, depth, entry;
        COLORREF color;
    } cases[] = {
        {IDC_NEW_DEPTH_1, 1, 1, RGB(255, 255, 255)}, {IDC_NEW_DEPTH_4, 4, 15, RGB(255, 255, 255)},
        {IDC_NEW_DEPTH_8, 8, 1, RGB(128, 0, 0)},     {IDC_NEW_DEPTH_GRAY, 8, 77, RGB(77, 77, 77)},
        {IDC_NEW_DEPTH_24, 24, 0, RGB(0, 0, 0)},
    };
    for (const auto& [radio, depth, entry, color] : cases) {
        const Dialog dialog = Ask(IDM_NEW, "New Image");
        dialog.Press(radio);
        dialog.Close();
        // This has to come before SavedHeader, which saves the image and so ends the question. The
        // answer is Cancel, and the image stays open.
        EXPECT_TRUE(AsksBeforeClosing());
        const LayerHeader header = SavedHeader();
        EXPECT_EQ(header.Extent(), (Size{400, 200}));
        EXPECT_EQ(header.biBitCount, depth);
        EXPECT_EQ(ToColorRef(header.colors[entry]), color) << radio;
    }
    // The images of earlier rounds are still open, and the fifth has the number 5.
    EXPECT_EQ(ImagePath(), folder.Path("KvImage\\Untiled5"));
}

TEST_F(NewImages, TakeAsManyColorsOfAPaletteFileAsTheirDepthHas) {
    std::string palette = "JASC-PAL 0100 256\n";
    // The reds run downwards from 255, so the first 16 end at 240. The new image shows that last
    // one, 0xF00000; other entries of the file would give another red.
    for (int level = 255; level >= 0; --level)
        palette += std::to_string(level) + " 0 0\n";
    WriteBytes("reds.pal", TextBytes(palette));
    Start();
    const Dialog dialog = Ask(IDM_NEW);
    dialog.Press(IDC_NEW_DEPTH_4);
    dialog.Press(IDC_NEW_SELECT_PALETTE);
    const Dialog chooser = NextDialog("Open palette");
    chooser.Select(cmb1, 2);
    chooser.ChooseFile(folder.Path("reds.pal"));
    dialog.Close();
    EXPECT_TRUE(Shows(DibOf(24, {{0xF00000}})));
    EXPECT_EQ(SavedHeader().biBitCount, 4);
}

TEST_F(NewImages, OfAnImpossibleSizeAreRefused) {
    Open(RandomDib({9, 9}, 24));
    const Dialog dialog = Ask(IDM_NEW);
    dialog.Type(IDC_NEW_WIDTH, "");
    dialog.Press(IDOK);
    EXPECT_EQ(Answer(), "Must specify a bitmap width!");
    dialog.Type(IDC_NEW_WIDTH, "330000");
    dialog.Type(IDC_NEW_WIDTH, "330001");
    // The greatest width is 330000. One more is refused as it is typed, and the field keeps its
    // former text.
    EXPECT_EQ(dialog.Text(IDC_NEW_WIDTH), "330000");
    dialog.Type(IDC_NEW_HEIGHT, "330000");
    // Both sides are within their limit, but together they ask for about 109 billion pixels, so it
    // is the allocation that fails. The image opened before must remain the active one.
    dialog.Close();
    EXPECT_EQ(Answer(), "Couldn't allocate memory!");
    EXPECT_EQ(SavedHeader().Extent(), (Size{9, 9}));
}

// With a flat green window of the test's own to capture.
class Capture : public FileTest {
protected:
    static constexpr Size subjectSize{120, 80};

    Dialog OpenCaptureDialog() {
        Start();
        RegisterWindowClass({"Subject", DefWindowProc, CreateSolidBrush(RGB(0, 200, 0))});
        // The window is topmost, so that ordinary windows do not cover it during the capture, and
        // it exists before the dialog lists its targets.
        CreateWindowEx(WS_EX_TOPMOST, "Subject", "Subject", WS_POPUP | WS_VISIBLE, 700, 600, subjectSize.width,
                       subjectSize.height, nullptr, nullptr, ThisModule(), nullptr);
        const Dialog dialog = Ask(IDM_SCREEN_CAPTURE, "screen capture");
        targets = static_cast<int>(SendMessage(dialog.Control(IDC_CAPTURE_TARGET), CB_GETCOUNT, 0, 0));
        // Entries are numbered, so the subject is known by the end of its text. The search runs
        // from the last entry down, and index 0, the whole screen, is what remains if nothing
        // matches.
        for (subject = targets - 1; subject > 0; --subject) {
            dialog.Select(IDC_CAPTURE_TARGET, subject);
            if (dialog.Text(IDC_CAPTURE_TARGET).ends_with(". Subject"))
                break;
        }
        return dialog;
    }

    void ExpectSubject() {
        EXPECT_EQ(ImageSize(), subjectSize);
        const Dib green = DibOf(24, Rows(subjectSize.height, std::vector(subjectSize.width, 0x00C800)));
        EXPECT_TRUE(PixelsMatch(Saved().Pixels(), green.Pixels()));
    }

    int targets = 0, subject = 0;
};

TEST_F(Capture, OneWindowAfterTheDelay) {
    const Dialog dialog = OpenCaptureDialog();
    dialog.Type(IDC_CAPTURE_DELAY, "30001");
    dialog.Press(IDOK);
    EXPECT_EQ(Answer(), "You must type a value in range from 0 to 30000");
    dialog.Type(IDC_CAPTURE_DELAY, "50");
    dialog.Select(IDC_CAPTURE_TARGET, subject);
    dialog.Close();
    ExpectSubject();
    // The frame must not be left minimized once the capture is over.
    EXPECT_FALSE(IsIconic(frame));

    const Dialog again = Ask(IDM_SCREEN_CAPTURE);
    // The delay of 50 was accepted, yet the next dialog is expected to offer 100.
    EXPECT_EQ(again.Text(IDC_CAPTURE_DELAY), "100");
    again.Close(IDCANCEL);
}

TEST_F(Capture, ASequenceWithoutTheEntryThatWasRemoved) {
    const Dialog dialog = OpenCaptureDialog();
    // Target 0 is added twice and the subject once. Removing one of the two leaves a sequence of
    // two captures.
    for (int target : {0, 0, subject}) {
        dialog.Select(IDC_CAPTURE_TARGET, target);
        dialog.Press(IDC_CAPTURE_ADD);
    }
    // However the list sorts, its middle line is one of the two for the whole screen.
    SendMessage(dialog.Control(IDC_CAPTURE_SEQUENCE), LB_SETCURSEL, 1, 0);
    dialog.Press(IDC_CAPTURE_REMOVE);
    dialog.Close();

    ExpectSubject();
    // ExpectSubject has saved this image, so the call closes it without a question, and the
    // capture of the screen becomes the active one.
    EXPECT_FALSE(AsksBeforeClosing());
    EXPECT_EQ(ImageWindows().size(), 1u);
    EXPECT_EQ(ImageSize(), (Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
}

TEST_F(Capture, AllWindows) {
    const Dialog dialog = OpenCaptureDialog();
    dialog.Press(IDC_CAPTURE_ALL);
    EXPECT_FALSE(dialog.Enabled(IDC_CAPTURE_ADD));
    dialog.Close();
    // The list also has the whole screen, which is not a window, hence one image fewer than
    // targets.
    ASSERT_EQ(std::ssize(ImageWindows()), targets - 1);
    // Images opened after the subject's lie above it. Each is saved, so that AsksBeforeClosing
    // really closes it, until the subject's own is active.
    for (int later = targets - 1; later > subject; --later) {
        Command(IDM_SAVE);
        AsksBeforeClosing();
    }
    ExpectSubject();
}

}  // namespace
