/*
 * Checks the reading and writing of image files on disk: the readers against files from
 * ImageMagick, the writers by reading their files back. The names are relative and lie in the
 * ScratchFolder, which has to live as long as its test uses them. Pictures are compared by
 * ShownColors, so the order of a palette does not matter.
 */
#include "app/shell/files/image_files.h"

#include "app/shell/files/file_options.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "tests/support/host.h"
#include "tests/support/pictures.h"

namespace {

TEST(ImageFiles, TellsTheFormatFromTheFileNameAlone) {
    // Neither the case of the letters nor a dot matters: nodotbmp counts as a BMP by its ending. A
    // folder named tif does not make a TIFF.
    const std::pair<const char*, FormatId> names[] = {
        {"A.JPEG", FormatId::Jpeg}, {"a.jif", FormatId::Jpeg},        {"a.TIFF", FormatId::Tiff},
        {"a.pcx", FormatId::Pcx},   {"nodotbmp", FormatId::Bmp},      {"a.txt", FormatId::Unknown},
        {"", FormatId::Unknown},    {"C:\\tif\\", FormatId::Unknown},
    };
    for (const auto& [name, format] : names)
        EXPECT_EQ(FormatFromExtension(name), format) << name;
}

TEST(ImageFiles, ReadsWhatImageMagickWrites) {
    const ScratchFolder folder;
    const struct {
        const char* output;
        int colorBits, depth;
    } files[] = {
        {"-type Palette BMP3:a.bmp", 1, 1},
        {"-type Palette BMP3:a.bmp", 4, 4},
        {"-type Palette -compress None BMP3:a.bmp", 8, 8},
        {"-type Palette -compress RLE BMP3:a.bmp", 8, 8},
        {"BMP3:a.bmp", 24, 24},
        {"a.gif", 1, 1},
        {"a.gif", 4, 4},
        {"a.gif", 8, 8},
        {"-define png:color-type=3 -define png:bit-depth=1 -define png:exclude-chunk=all a.png", 1, 1},
        {"-define png:color-type=3 -define png:bit-depth=4 -define png:exclude-chunk=all a.png", 4, 4},
        {"PNG8:a.png", 8, 8},
        {"a.png", 24, 24},
        {"-type Palette a.tif", 4, 4},
        {"a.tif", 24, 24},
        {"-type Palette a.pcx", 8, 8},
        {"a.pcx", 24, 24},
        {"-orient top-left a.tga", 24, 24},
        {"a.ppm", 24, 24},
        {"-quality 100 -sampling-factor 1x1 a.jpg", 24, 24},
    };
    for (const auto& [output, colorBits, depth] : files) {
        SCOPED_TRACE(output);
        // Rows of 37 pixels end within a byte at 1 and 4 bits and need padding in a BMP at every
        // depth used here.
        const Dib source = RandomDib({37, 21}, colorBits);
        WriteWithImageMagick(source, output);
        // The file name ends the string of options, so the extension of the whole string is that
        // of the file.
        const std::string name = "a." + ExtensionOf(output);
        const LoadedImage image = ReadImageFile(name, FormatFromExtension(name));
        ASSERT_TRUE(image.dib);
        EXPECT_EQ(image.depth, depth);
        EXPECT_EQ(image.gifTransparent, -1);
        // JPEG loses a little even at quality 100 and is allowed a difference of 4; the other
        // formats must match exactly.
        const int tolerance = name == "a.jpg" ? 4 : 0;
        EXPECT_TRUE(PixelsMatch(ShownColors(image.dib).Pixels(), ShownColors(source).Pixels(), tolerance));
        EXPECT_TRUE(PixelsMatch(LoadImageAs24(name, FormatFromExtension(name)).dib.Pixels(),
                                ShownColors(source).Pixels(), tolerance));
    }
}

TEST(ImageFiles, WritesTheTransparencyThatTheGifModeAsksFor) {
    const ScratchFolder folder;
    const struct {
        GifMode mode;
        int original, written;
    } cases[] = {
        {GifMode::SaveOriginal, 7, 7}, {GifMode::SaveOriginal, 0, 0}, {GifMode::SaveOriginal, -1, -1},
        {GifMode::DontSave, 7, -1},    {GifMode::SetNew, -1, 3},
    };
    // Only the SetNew case ends up with this index. Under SaveOriginal 0 is an index like any
    // other and has to be written, while -1 stands for no transparency.
    compressionOptions.gifColor = 3;
    for (const auto& [mode, original, written] : cases) {
        compressionOptions.gifMode = mode;
        ASSERT_TRUE(WriteImageFile("a.gif", FormatId::Gif, RandomDib({9, 9}, 4), 4, original));
        EXPECT_EQ(ReadImageFile("a.gif", FormatId::Gif).gifTransparent, written);
    }
}

// A BMP keeps the short table that it came with, until the PaletteBar paints with an entry beyond it.
TEST(ImageFiles, WritesABmpTableLongEnoughForEveryIndex) {
    const ScratchFolder folder;
    Dib source = RandomDib({13, 7}, 8);
    source.header.biClrUsed = 100;
    for (int y = 0; y < 7; ++y)
        for (uint8_t& index : source.Pixels().Row(y))
            index %= 100;
    // Entry 200 lies beyond the count of 100, and one pixel is about to use it. The written table
    // must then have 201 entries, and the colour set here must come back with it.
    source.header.colors[200] = {30, 20, 10, 0};
    source.Pixels().Row(3)[5] = 200;
    ASSERT_TRUE(WriteImageFile("a.bmp", FormatId::Bmp, source, 8));
    const LoadedImage image = ReadImageFile("a.bmp", FormatId::Bmp);
    ASSERT_TRUE(image.dib);
    EXPECT_EQ(image.dib.header.biClrUsed, 201u);
    EXPECT_TRUE(PixelsMatch(ShownColors(image.dib).Pixels(), ShownColors(source).Pixels()));
}

// Each of these writers refuses a picture that is too wide for its format, some after creating the file.
TEST(ImageFiles, AFailedWriterLeavesTheOldFileAndNothingElse) {
    const ScratchFolder folder;
    const Bytes old{1, 2, 3};
    WriteBytes("old", old);
    for (FormatId format : {FormatId::Gif, FormatId::Jpeg, FormatId::Tga, FormatId::Pcx}) {
        // 70000 is more than 65535, the largest width that a 16-bit field can hold.
        EXPECT_FALSE(WriteImageFile("old", format, RandomDib({70000, 1}, 24), 24)) << ExtensionFor(format);
        EXPECT_EQ(ReadBytes("old"), old);
        // The old file is the only one allowed in the folder, so a partly written or temporary
        // file would fail here.
        EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"old"});
    }
}

}  // namespace
