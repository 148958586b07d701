/*
 * Drives the colour depth commands, the image information dialog and the palette editor as a user
 * would, and judges them by the pixels or file bytes that come out. Each test opens a small
 * bitmap, sends a menu command or presses a button, and works the dialog or message that this
 * brings up. The steps of a test build on one another, because the open image, its undo steps and
 * some dialog settings carry over from step to step.
 */
#include "app/resources/dialogs/palette.h"

#include <cstddef>
#include <cstring>

#include "tests/editor/editor.h"

namespace {

using Palette = EditorTest;

TEST_F(Palette, TheDepthChangesFromTheMenuAndTheDialog) {
    const Dib dib = DibOf(24, {{0x505050, 0x606060, 0x102030}});
    Open(dib);
    Ask(IDM_COUNT_COLORS);
    EXPECT_EQ(Answer(), "This work only for 1, 4 and 8\nbitmaps bits per pixel");
    // Three colours fit into the 16 entries of a 4-bit image, so the picture has to look the same
    // afterwards, and the count that was refused at 24 bits now works.
    Command(IDM_DEPTH_4);
    EXPECT_TRUE(Shows(dib));
    Ask(IDM_COUNT_COLORS);
    EXPECT_EQ(Answer(), "There are 3 used colors in image");

    PressButton(bitsPerPixelButton);
    const Dialog dialog = NextDialog("bits per pixels");
    EXPECT_TRUE(dialog.Checked(IDC_DEPTH_4));
    EXPECT_FALSE(dialog.Enabled(IDC_DEPTH_NEAREST));
    dialog.Press(IDC_DEPTH_1);
    EXPECT_FALSE(dialog.Enabled(IDC_DEPTH_LOCK));
    // The field holds at most 100: a typed 101 is cut to 100 at once, not when the dialog closes.
    dialog.Type(IDC_DEPTH_NEAREST, "101");
    EXPECT_EQ(dialog.Text(IDC_DEPTH_NEAREST), "100");
    dialog.Type(IDC_DEPTH_NEAREST, "39");
    dialog.Close();
    EXPECT_EQ(SavedRows(), (Rows{{0xFFFFFF, 0xFFFFFF, 0}}));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(dib));
}

TEST_F(Palette, LayersAreRemovedOnlyAfterAsking) {
    Open(DibOf(24, {{1, 2, 3}}));
    Command(IDM_DUPLICATE_LAYER);
    // Cancel has to come first. It must leave both layers and the 24 bits alone, so that the same
    // question comes up again for OK, which does convert.
    for (int button : {IDCANCEL, IDOK}) {
        Ask(IDM_DEPTH_8);
        EXPECT_TRUE(Answer(button).starts_with("Layers will be removed"));
        const Dialog information = Ask(IDM_IMAGE_INFORMATION);
        EXPECT_EQ(information.Text(IDC_INFO_DEPTH), button == IDOK ? "8" : "24");
        information.Close();
    }
    EXPECT_EQ(SavedRows(), (Rows{{1, 2, 3}}));
}

TEST_F(Palette, ImageInformationDescribesTheImageAndCountsItsColours) {
    Open(DibOf(24, Rows(500, {1, 2, 2})));
    const Dialog dialog = Ask(IDM_IMAGE_INFORMATION, "Image informations");
    std::vector<std::string> texts;
    // Relies on the control ids from the width to the used colours being consecutive, in the order
    // of the nine expected texts. A row of 3 pixels takes 9 bytes, padded to 12, so 500 rows and
    // 54 bytes of headers make 6054 bytes, shown as 6K.
    for (int id = IDC_INFO_WIDTH; id <= IDC_INFO_USED_COLORS; ++id)
        texts.push_back(dialog.Text(id));
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "500", "24", "256", folder.Path("picture.bmp"), "BMP",
                                               "Windows - Bitmap", "6K", "UNKNOWN"}));
    // Used colours stay UNKNOWN until they are asked for. The rows hold only the values 1 and 2,
    // hence 2.
    dialog.Press(IDC_INFO_CALCULATE);
    EXPECT_EQ(dialog.Text(IDC_INFO_USED_COLORS), "2");
    dialog.Close();

    Ask(IDM_CUSTOM_PALETTE, "Warning");
    Answer();

    // A file's own count of colours stands.
    WriteBmp("few.bmp", DibOf(8, {{1, 2}}));
    Bytes file = ReadBytes("few.bmp");
    const DWORD fewColors = 100;
    // The field lies at byte 14 + 32 = 46 of the file, which is not a multiple of four, so it is
    // copied bytewise and not written through a DWORD pointer.
    std::memcpy(&file[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biClrUsed)], &fewColors, sizeof fewColors);
    WriteBytes("few.bmp", file);
    OpenFile("few.bmp");
    const auto tableColors = [&] {
        const Dialog information = Ask(IDM_IMAGE_INFORMATION, "Image informations");
        const std::string count = information.Text(IDC_INFO_TABLE_COLORS);
        information.Close();
        return count;
    };
    EXPECT_EQ(tableColors(), "100");

    // The depth that it has already, from the menu or the dialog, leaves it as it is: unchanged, and saved as read.
    const auto chooseOwnDepth = [&] {
        Command(IDM_DEPTH_8);
        PressButton(bitsPerPixelButton);
        NextDialog("bits per pixels").Close();
        EXPECT_EQ(tableColors(), "100");
    };
    chooseOwnDepth();
    // The windows must go without a question, which shows that choosing the same depth did not
    // mark the image as changed.
    Command(IDM_CLOSE_ALL);
    EXPECT_TRUE(ImageWindows().empty());
    OpenFile("few.bmp");
    chooseOwnDepth();
    Command(IDM_SAVE);
    DWORD savedColors = 0;
    // The temporary from ReadBytes lives until the end of this statement, so the copy has to be
    // made within it.
    std::memcpy(&savedColors,
                &ReadBytes("few.bmp").at(sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biClrUsed)),
                sizeof savedColors);
    EXPECT_EQ(savedColors, fewColors);
}

TEST_F(Palette, TheEditorChangesEntriesOnlyOnOk) {
    Open(DibOf(8, {{0, 1, 2, 3}}));
    SetRoleIndex(penRole, 0);
    const Rows before = SavedRows();
    for (int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(SavedRows(), before);
        const Dialog dialog = Ask(IDM_CUSTOM_PALETTE, "Custom Palette");
        const auto scroll = [&](int bar, int request, int position = 0) {
            Deliver(dialog.window, WM_HSCROLL, MAKEWPARAM(request, position),
                    reinterpret_cast<LPARAM>(dialog.Control(bar)));
        };
        // Pressed in the first round only. The second round still expects the other red field to
        // follow the scroll bar, so the link has to outlast the dialog.
        if (button == IDCANCEL)
            dialog.Press(IDC_PALETTE_TO_LINKED);
        scroll(IDC_PALETTE_INDEX, SB_THUMBPOSITION, 3);
        scroll(IDC_PALETTE_RED, SB_THUMBPOSITION, 0x26);
        // A page is ten steps: 0x26 is 38, and 38 + 10 gives the 48 expected in both fields.
        scroll(IDC_PALETTE_RED, SB_PAGERIGHT);
        EXPECT_EQ(dialog.Text(IDC_PALETTE_RED_TEXT), "48");
        EXPECT_EQ(dialog.Text(IDC_PALETTE_TO_RED), "48");
        dialog.Type(IDC_PALETTE_TO_GREEN, "0");
        dialog.Type(IDC_PALETTE_TO_BLUE, "300");
        EXPECT_EQ(dialog.Text(IDC_PALETTE_TO_BLUE), "255");
        dialog.Press(IDC_PALETTE_CREATE);
        dialog.Press(IDC_PALETTE_PREVIEW);
        dialog.Close(button);
    }
    // The run reaches red 48 and blue 255 in three equal steps: 16, 32, 48 and 85, 170, 255. The
    // fourth entry keeps its colour.
    EXPECT_EQ(SavedRows(), (Rows{{0x100055, 0x2000AA, 0x3000FF, before[0][3]}}));
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(SavedRows(), before);
}

}  // namespace
