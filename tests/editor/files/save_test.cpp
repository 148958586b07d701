/*
 * Drives the running editor through its commands that write files, then checks both the disk and
 * the editor afterwards. A typical test opens a prepared picture, sends a command, answers the
 * dialogs in the order they appear, and has ImageMagick read the result, so that the editor's
 * writers are not judged by its own readers. The other checks ask which path the image now has,
 * whether undo brings back the old pixels, and whether closing would still ask about changes.
 */
#include "app/resources/dialogs/color_effects.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/window.h"
#include "tests/editor/files/file_test.h"

namespace {

using Saving = FileTest;

// Compared letter for letter with the text of the message box, so the comma belongs here.
constexpr char saveFailed[] = "Error, while saving a file";
const Bytes otherBytes{1, 2, 3};

// Looks only at the end of the text, so the check does not depend on what comes before the
// question.
bool IsReplaceQuestion(const std::string& text) {
    return text.ends_with("Do you want to replace it?");
}

// Two flat halves of whole JPEG blocks, which that format keeps but for rounding.
Dib Halves(int bitCount, int left, int right) {
    // The row is 32 pixels, 16 of each value, over 16 rows. The edge thus falls between two 16 by
    // 16 blocks, and no block mixes both colors.
    std::vector<int> row(32, right);
    std::fill_n(row.begin(), 16, left);
    return DibOf(bitCount, Rows(16, row));
}

Dib OrangeAndBlue() {
    Dib dib = Halves(8, 0, 1);
    // The pixels are the indices 0 and 1, so two palette entries are enough.
    dib.header.biClrUsed = 2;
    dib.header.colors[0] = ToQuad(RGB(200, 100, 50));
    dib.header.colors[1] = ToQuad(RGB(20, 30, 90));
    return dib;
}

class SavingAtDepth : public FileTest {
protected:
    void SaveAndReopenEachFormat(int depth) {
        // Width 37 exercises the ends of rows: at 1 bit the fifth byte holds only 5 pixels, and at
        // 24 bits the 111 bytes need one more to reach a multiple of four.
        Dib picture = RandomDib({37, 21}, depth);
        // ImageMagick takes every 1-bit PCX file for white and black.
        picture.header.colors[0] = ToQuad(Gray(255));
        picture.header.colors[1] = ToQuad(Gray(0));
        Open(picture);
        for (FormatId format : {FormatId::Bmp, FormatId::Gif, FormatId::Ppm, FormatId::Tiff, FormatId::Tga,
                                FormatId::Pcx, FormatId::Png}) {
            // This pair brings up a message about 256 colors first, which the loop does not
            // answer. It has a test of its own below.
            if (format == FormatId::Gif && depth == 24)
                continue;
            const std::string name = WithExtension("copy", ExtensionFor(format));
            SCOPED_TRACE(name);
            ChooseFile(IDM_SAVE_AS, format, name);
            EXPECT_TRUE(PixelsMatch(ReadWithImageMagick(name).Pixels(), ShownColors(picture).Pixels()));
            ASSERT_EQ(ImagePath(), folder.Path(name));

            ASSERT_FALSE(AsksBeforeClosing());
            ChooseFile(IDM_OPEN, format, name);
            ASSERT_TRUE(Shows(picture));
            ASSERT_FALSE(AsksBeforeClosing());
            // Back to the first file, so that the next format is saved from the BMP and not from
            // the copy just written.
            OpenFile("picture.bmp");
        }
    }
};

TEST_F(SavingAtDepth, One) {
    SaveAndReopenEachFormat(1);
}
TEST_F(SavingAtDepth, Four) {
    SaveAndReopenEachFormat(4);
}
TEST_F(SavingAtDepth, Eight) {
    SaveAndReopenEachFormat(8);
}
TEST_F(SavingAtDepth, TwentyFour) {
    SaveAndReopenEachFormat(24);
}

TEST_F(Saving, AsGifReducesTheImageInAStepOfItsOwn) {
    const Dib picture = RandomDib({37, 21}, 24);
    Open(picture);
    ChooseFile(IDM_SAVE_AS, FormatId::Gif, "few.gif");
    EXPECT_TRUE(Answer().starts_with("GIF format supports only 256 colors"));
    EXPECT_TRUE(Shows(ReadWithImageMagick("few.gif")));

    // The reduction is a step in the undo history. Once it is undone, the image has its 24-bit
    // colors again while the file has the reduced ones, so the image counts as modified.
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(picture));
    EXPECT_TRUE(AsksBeforeClosing());
}

TEST_F(Saving, AsJpegGreysAPaletteImageOnlyOnceTheFileIsWritten) {
    Open(OrangeAndBlue());
    ChooseFile(IDM_SAVE_AS, FormatId::Jpeg, "gray.jpeg");
    Dialog gray = NextDialog("Gray image");
    PlaceWindow(gray.window, WindowRect(gray.window).Moved({300, 300}));
    // The grey is already shown while the dialog is open, so Cancel has to take it back as well as
    // write no file.
    EXPECT_TRUE(Shows(Halves(24, 0xB8B8B8, 0x424242)));
    gray.Close(IDCANCEL);
    EXPECT_FALSE(FileExists("gray.jpg"));
    EXPECT_TRUE(Shows(OrangeAndBlue()));

    // A directory with the target's name makes the write fail after the dialog was accepted, the
    // latest point at which the grey must still be undone.
    CreateDirectory("blocked.jpg", nullptr);
    ChooseFile(IDM_SAVE_AS, FormatId::Jpeg, "blocked.jpeg");
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDYES)));
    NextDialog("Gray image").Close();
    EXPECT_EQ(Answer(), saveFailed);
    EXPECT_TRUE(Shows(OrangeAndBlue()));

    ChooseFile(IDM_SAVE_AS, FormatId::Jpeg, "gray.jpeg");
    gray = NextDialog("Gray image");
    gray.Press(IDC_GRAY_BRIGHT2);
    gray.Close();
    // The brighter choice gives greys of 196 and 84, where the dialog first showed 184 and 66.
    const Dib expected = Halves(24, 0xC4C4C4, 0x545454);
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("gray.jpg").Pixels(), expected.Pixels(), 1));
    EXPECT_TRUE(Shows(expected));
    // Saving it again changes nothing, and so adds no step.
    Command(IDM_SAVE);
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(OrangeAndBlue()));
}

TEST_F(Saving, LeavesAGreyJpegAsBrightAsItWas) {
    const Dib picture = Halves(24, 0xF0F0F0, 0x0A0A0A);
    WriteWithImageMagick(picture, "-type Grayscale gray.jpg");
    OpenFile("gray.jpg");
    // Greys of 240 and 10 must come back within 1, so any brightening on the way would show.
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), picture.Pixels(), 1));
}

TEST_F(Saving, KeepsToTheImagesOwnFileAndFormat) {
    const Dib picture = Halves(24, 0xC86432, 0xC86432);
    Open(picture);
    // With all files chosen the typed extension stays, whereas the JPEG type above turned
    // gray.jpeg into gray.jpg.
    ChooseFile(IDM_SAVE_AS, FormatId::AllFiles, "Photo.jpeg");
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("Photo.jpeg").Pixels(), picture.Pixels(), 2));
    // Compiling writes a file but must not become the image's own path: the save below still has
    // to go to Photo.jpeg.
    ChooseFile(IDM_COMPILE_IMAGE, FormatId::Bmp, "other.dat");

    Command(IDM_NEGATIVE);
    // Each channel becomes 255 minus itself: 200, 100, 50 turns into 55, 155, 205.
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), Halves(24, 0x379BCD, 0x379BCD).Pixels(), 2));
    EXPECT_EQ(FilesIn(folder.Path(), "photo*"), std::vector<std::string>{"Photo.jpeg"});
    // A JPEG file starts with the byte 0xFF, so the save kept the format too.
    EXPECT_EQ(ReadBytes("Photo.jpeg").front(), 0xFF);
    EXPECT_FALSE(AsksBeforeClosing());
    OpenFile("Photo.jpeg");
    EXPECT_TRUE(Shows(ReadWithImageMagick("Photo.jpeg")));
}

TEST_F(Saving, ThatFailsSaysSoAndKeepsTheFileAndTheChanges) {
    CreateDirectory("sub", nullptr);
    // JPEG stores the width in 16 bits, at most 65535, so 70000 cannot be written, while BMP takes
    // it.
    Open(RandomDib({70000, 1}, 24), "sub\\wide.bmp");
    Command(IDM_NEGATIVE);
    // The message box has to be answered first. After a failure the image must keep its old path
    // and still count as modified.
    const auto expectFailure = [&] {
        EXPECT_EQ(Answer(), saveFailed);
        EXPECT_EQ(ImagePath(), folder.Path("sub\\wide.bmp"));
        EXPECT_TRUE(AsksBeforeClosing());
    };

    // The JPEG writer creates its file and only then finds the picture too wide.
    WriteBytes("old.jpg", otherBytes);
    ChooseFile(IDM_SAVE_AS, FormatId::Jpeg, "old.bmp");
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDYES)));
    expectFailure();
    EXPECT_EQ(ReadBytes("old.jpg"), otherBytes);
    EXPECT_TRUE(FilesIn(folder.Path(), "*.tmp").empty());

    const Bytes before = ReadBytes("sub\\wide.bmp");
    SetFileAttributes("sub\\wide.bmp", FILE_ATTRIBUTE_READONLY);
    Ask(IDM_SAVE);
    expectFailure();
    EXPECT_EQ(ReadBytes("sub\\wide.bmp"), before);

    // With the folder gone, the save cannot even create a file.
    ASSERT_TRUE(RunOnHost("rm -rf sub"));
    Ask(IDM_SAVE);
    expectFailure();
}

TEST_F(Saving, AsksBeforeAMadeUpNameReplacesAFile) {
    const Dib picture = RandomDib({8, 8}, 24);
    Open(picture);
    WriteBytes("picture1.bmp", otherBytes);
    // The copy is named picture1.bmp by the editor. The user never chose that name, so even a
    // plain save has to ask.
    Command(IDM_DUPLICATE);
    Ask(IDM_SAVE);
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDNO)));
    EXPECT_EQ(ReadBytes("picture1.bmp"), otherBytes);
    EXPECT_TRUE(AsksBeforeClosing());

    Ask(IDM_SAVE);
    Answer(IDYES);
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), picture.Pixels()));
}

TEST_F(Saving, ASelectionNeverPassesForTheImage) {
    Open(DibOf(24, {{1, 2}, {3, 4}}));
    const Bytes before = ReadBytes("picture.bmp");
    Command(IDM_NEGATIVE);
    Command(IDM_SELECT_ALL);
    // Everything is selected and the name is the image's own, yet this still counts as writing
    // over another file.
    ChooseFile(IDM_SAVE_SELECTED, FormatId::Bmp, "picture.bmp");
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDNO)));
    EXPECT_EQ(ReadBytes("picture.bmp"), before);

    ChooseFile(IDM_SAVE_SELECTED, FormatId::Png, "part.png");
    // The negative of 1 is 0xFFFFFE and of 4 is 0xFFFFFB, so the part holds the changed pixels and
    // not those on disk.
    EXPECT_EQ(RowsOf(ReadWithImageMagick("part.png").Pixels()), (Rows{{0xFFFFFE, 0xFFFFFD}, {0xFFFFFC, 0xFFFFFB}}));
    EXPECT_EQ(ImagePath(), folder.Path("picture.bmp"));
    EXPECT_TRUE(AsksBeforeClosing());
}

TEST_F(Saving, UnderAStoredImagesNameAsksAndLeavesTheImageModified) {
    WriteBmp("stored.bmp", DibOf(24, {{9}}));
    Open(DibOf(24, {{1}}));
    Command(IDM_NEGATIVE);
    Command(IDM_SAVE_BAR_IMAGE);

    ChooseFile(IDM_ADD_BAR_IMAGE, FormatId::Bmp, "stored.bmp");
    ChooseFile(IDM_SAVE_BAR_IMAGE, FormatId::Bmp, "stored.bmp");
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDYES)));
    // This is the negative of the open image's 1. The stored image's 9 would have given 0x000009
    // or 0xFFFFF6.
    EXPECT_EQ(RowsOf(ReadWithImageMagick("stored.bmp").Pixels()), Rows{{0xFFFFFE}});
    EXPECT_TRUE(AsksBeforeClosing());
}

TEST_F(Saving, CompilesOneImageOrAll) {
    Dib sixteen = DibOf(8, {{1, 2, 3}, {4, 5, 6}});
    sixteen.header.biClrUsed = 16;
    Open(sixteen, "first.bmp");
    Open(DibOf(24, {{0x010203}}), "second.v2.bmp");
    // Width and height come first as 4-byte little-endian numbers, then the rows from the bottom
    // up, padded to 4 bytes: 4 5 6 0 before 1 2 3 0. No palette is written, and 0x010203 is stored
    // as 3 2 1.
    const Bytes first{3, 0, 0, 0, 2, 0, 0, 0, 4, 5, 6, 0, 1, 2, 3, 0}, second{1, 0, 0, 0, 1, 0, 0, 0, 3, 2, 1, 0};

    const Dialog dialog = Ask(IDM_COMPILE_IMAGE);
    // The proposed name is cut at the first dot, so v2 goes too.
    EXPECT_EQ(dialog.Text(cmb13), "second.dat");
    dialog.ChooseFile(folder.Path("second.dat"));
    EXPECT_EQ(ReadBytes("second.dat"), second);
    Ask(IDM_COMPILE_ALL).Close();
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDYES)));
    Bytes both = first;
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(ReadBytes("second.dat"), both);

    SetFileAttributes("second.dat", FILE_ATTRIBUTE_READONLY);
    Ask(IDM_COMPILE_IMAGE).Close();
    Answer(IDYES);
    EXPECT_EQ(Answer(), "Saving file error");

    // The picture is now only in its window.
    Ask(IDM_COMPILE_IMAGE).ChooseFile("second.v2.bmp");
    EXPECT_TRUE(IsReplaceQuestion(Answer(IDYES)));
    EXPECT_TRUE(AsksBeforeClosing());
}

TEST_F(Saving, APaletteAndLoadingItIntoAnImageOfAnotherDepth) {
    Open(OrangeAndBlue(), "two.bmp");
    Dialog dialog = Ask(IDM_SAVE_PALETTE, "Save palette As");
    dialog.Select(cmb1, 2);
    dialog.ChooseFile(folder.Path("two.pal"));
    EXPECT_EQ(BytesAsText(ReadBytes("two.pal")), "JASC-PAL\r\n0100\r\n2\r\n200 100 50\r\n20 30 90\r\n");

    // Indices 200 and 100 lie outside a palette of two, so loading it must also renumber the
    // pixels. The color at 200 is far nearer to the orange than to the blue.
    Dib many = Halves(8, 200, 100);
    many.header.colors[200] = ToQuad(RGB(255, 128, 0));
    Open(many, "many.bmp");
    Ask(IDM_LOAD_PALETTE, "Open palette").ChooseFile(folder.Path("two.pal"));
    EXPECT_TRUE(Shows(OrangeAndBlue()));
    Command(IDM_SAVE);
    // Equal bytes mean that the indices and the color count match too, not only the colors shown.
    EXPECT_EQ(ReadBytes("many.bmp"), ReadBytes("two.bmp"));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(many));

    Open(RandomDib({4, 4}, 24));
    Ask(IDM_LOAD_PALETTE);
    EXPECT_EQ(Answer(), "This image(24 bpp) have not a color table");
}

}  // namespace
