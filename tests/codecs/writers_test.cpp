// What holds for every writer.
#include "tests/codecs/harness.h"

namespace {

using Writers = CodecTest;

// Takes a bitmap as the editor holds it, and says whether it was written.
using Save = std::function<bool(const char* path, const Dib& dib, int depth)>;

// Unlike the writers behind WithPackedRows, gifout is given the bits as the editor holds them,
// with only the header changed to the depth. Its status is reduced to the yes or no that Save asks
// for.
bool SaveGif(const char* path, const Dib& dib, int depth) {
    return gifout(path, HeaderBlock(WithDepth(dib.header, depth)), dib.bits.data(), 0, 1, nullptr, nullptr, nullptr) ==
           gifWritten;
}

// The lambda copies level and interlace, because it is called long after this function has
// returned.
Save Png(int level, bool interlace) {
    return [=](const char* path, const Dib& dib, int depth) {
        return PNGSave(path, HeaderBlock(WithDepth(dib.header, depth)), dib.bits.data(), level, interlace) ==
               PngStatus::Written;
    };
}

// Adapts a writer that takes rows packed to the depth of the file. The options are copied into the
// lambda and follow the bits as the last arguments. The packed copy is a local variable, so its
// bits stay valid until the writer returns.
Save WithPackedRows(auto writer, auto... options) {
    return [=](const char* path, const Dib& dib, int depth) {
        const Dib packed = Packed(dib, depth);
        return writer(path, HeaderBlock(packed.header), packed.bits.data(), options...) == TRUE;
    };
}

struct Writer {
    const char* file;
    const Reader& reader;
    Save save;
    // Must not be empty, and the failure test takes the last one.
    std::vector<int> depths;
    // 65536 is one more than a 16-bit field can hold. With 0 the size checks are skipped.
    int refusedWidth = 0;  // the least that the format cannot state
};

// The numbers given to _TIFFSave are TIFF's compression codes, such as 1 for none, 5 for LZW and
// 32773 for PackBits. The CCITT codes 2, 3, 4 and 32771 encode black and white only, hence the
// single depth of 1.
const Writer losslessWriters[] = {
    {"a.gif", gif, SaveGif, {1, 4, 8}, 65536},
    {"best.png", png, Png(9, false), {1, 4, 8, 24}},
    {"interlaced.png", png, Png(-1, true), {1, 4, 8, 24}},
    {"stored.png", png, Png(0, false), {24}},
    {"plain.tif", tiff, WithPackedRows(_TIFFSave, 1), {1, 4, 8, 24}},
    {"huffman.tif", tiff, WithPackedRows(_TIFFSave, 2), {1}},
    {"group3.tif", tiff, WithPackedRows(_TIFFSave, 3), {1}},
    {"group4.tif", tiff, WithPackedRows(_TIFFSave, 4), {1}},
    {"lzw.tif", tiff, WithPackedRows(_TIFFSave, 5), {1, 4, 8, 24}},
    {"words.tif", tiff, WithPackedRows(_TIFFSave, 32771), {1}},
    {"packbits.tif", tiff, WithPackedRows(_TIFFSave, 32773), {1, 4, 8, 24}},
    {"a.tga", tga, WithPackedRows(TGASave), {24}, 65536},
    {"text.ppm", ppm, WithPackedRows(PPMSave, PpmForm::Text), {24}},
    {"binary.ppm", ppm, WithPackedRows(PPMSave, PpmForm::Binary), {24}},
    {"a.pcx", pcx, WithPackedRows(PCXSave), {4, 8, 24}, 65536},
};
// Kept out of the table above because JPEG is lossy and would fail its exact comparison.
const Writer jpegWriter{"a.jpg", jpeg, WithPackedRows(JPEGSave, 75, 0), {8, 24}, 65536};

// Noise, which fills a GIF's code table several times, around a flat band, which makes long runs.
Dib Sample(Size size, int depth) {
    Dib dib = RandomDib(size, depth);
    // At a height of 203 the band covers 25 rows from row 101. At a height of 1 it is empty and
    // the sample is pure noise. The value 1 is a valid index even with two colors.
    FillBytes(dib.Pixels().Part({0, size.height / 2, size.width, size.height / 8}), 1);
    return dib;
}

TEST_F(Writers, ImageMagickAndTheReadersGetThePixelsThatWentIn) {
    for (const Writer& writer : losslessWriters)
        for (int depth : writer.depths)
            for (Size size : {Size{1, 1}, Size{301, 203}}) {
                SCOPED_TRACE(testing::Message() << writer.file << ", " << depth << " bits, " << size);
                // Colors are compared rather than indexes, so a file may order its palette
                // differently and still pass.
                const Dib dib = Sample(size, depth), shown = ShownColors(dib);
                ASSERT_TRUE(writer.save(writer.file, dib, depth));
                EXPECT_TRUE(PixelsMatch(ReadWithImageMagick(writer.file).Pixels(), shown.Pixels()));
                const Loaded loaded = Load(writer.reader, writer.file);
                EXPECT_TRUE(PixelsMatch(ShownColors(loaded.dib).Pixels(), shown.Pixels()));
                EXPECT_EQ(loaded.header.biBitCount, depth);
            }
}

void ExpectFailuresReported(const Writer& writer) {
    SCOPED_TRACE(writer.file);
    const MessageLog quiet(writer.reader.library);
    const int depth = writer.depths.back();
    const char fullDisk[] = "Z:\\dev\\full";
    // Proves that the device can be opened, so that the refusals below come from writing and not
    // from opening.
    ASSERT_TRUE(FileWriter(fullDisk));

    EXPECT_FALSE(writer.save("absent\\file", Sample({3, 3}, depth), depth));
    EXPECT_FALSE(writer.save(fullDisk, Sample({3, 3}, depth), depth));
    // A tiny picture may wait in a buffer until the file is closed, while this one should already
    // fail during the writing. Both have to be reported.
    EXPECT_FALSE(writer.save(fullDisk, Sample({1000, 1000}, depth), depth));
    if (writer.refusedWidth) {
        EXPECT_FALSE(writer.save(writer.file, Sample({writer.refusedWidth, 1}, depth), depth));
        // One more than the limit, because 65537 cut to 16 bits is 1, which would pass for a valid
        // height.
        EXPECT_FALSE(writer.save(writer.file, Sample({1, writer.refusedWidth + 1}, depth), depth));
    }
}

TEST_F(Writers, ReportWhatTheyCouldNotWrite) {
    std::ranges::for_each(losslessWriters, ExpectFailuresReported);
    ExpectFailuresReported(jpegWriter);
}

TEST_F(Writers, OnlyJpegAndTgaSayThatTheyCannotCreateTheFile) {
    const Dib dib = Sample({1, 1}, 24);
    MessageLog jpegMessages(jpeg.library), rasterMessages(tga.library);
    JPEGSave("absent\\a", HeaderBlock(dib.header), dib.bits.data(), 75, 0);
    EXPECT_EQ(jpegMessages.Take(), "can't open absent\\a\n");
    TGASave("absent\\a", HeaderBlock(dib.header), dib.bits.data());
    // PCXSave and PPMSave fail in the same way before the log is read, so a message from either
    // would change the expected text.
    PCXSave("absent\\a", HeaderBlock(dib.header), dib.bits.data());
    PPMSave("absent\\a", HeaderBlock(dib.header), dib.bits.data(), PpmForm::Text);
    EXPECT_EQ(rasterMessages.Take(), "could not open a save file");
}

}  // namespace
