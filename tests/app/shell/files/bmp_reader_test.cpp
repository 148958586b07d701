/*
 * Builds small BMP files in memory and checks the pixels, colour counts and error codes that
 * ReadBmp returns. Info makes a header, With changes one field of it and BmpFile puts a file
 * around it, so that a case can be wrong in a single place. The samples serve twice, as files with
 * known pixels and as the starting point for mutations.
 */
#include "app/shell/files/bmp_reader.h"

#include "app/resources/strings.h"
#include "common/win/files.h"
#include "tests/support/mutation.h"
#include "tests/support/page_shortage.h"
#include "tests/support/pictures.h"

namespace {

constexpr BITMAPINFOHEADER Info(LONG width, LONG height, WORD depth, DWORD compression = BI_RGB) {
    return {sizeof(BITMAPINFOHEADER), width, height, 1, depth, compression};
}

// With a table of black colours.
Bytes BmpFile(const BITMAPINFOHEADER& info, const Bytes& data) {
    // The table has every entry of the depth even where biClrUsed is smaller. The pixels then do
    // not follow the 5 declared colours and are found only through bfOffBits.
    const size_t colors = info.biBitCount <= 8 ? ColorCount(info.biBitCount) : 0;
    const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + colors * sizeof(RGBQUAD));
    const BITMAPFILEHEADER header{.bfType = 'B' | 'M' << 8, .bfOffBits = offset};
    Bytes file(offset + data.size());
    std::ranges::copy(BytesOf(info), std::ranges::copy(BytesOf(header), file.begin()).out);
    std::ranges::copy(data, file.begin() + offset);
    return file;
}

// type_identity_t keeps value out of the deduction, so the field alone sets the type and a plain
// int such as 5 converts to it.
template <typename Field>
BITMAPINFOHEADER With(BITMAPINFOHEADER info, Field BITMAPINFOHEADER::*field, std::type_identity_t<Field> value) {
    info.*field = value;
    return info;
}

struct Sample {
    const char* name;
    Bytes file;
    Rows pixels;
    int colors = 0;  // 0 for all that the depth can index
};

// Rows are padded to 4 bytes and run from the bottom up unless the height is negative. In the
// 8-bit runs {2, 7} is two 7s, {0, 3, 1, 2, 3, 0} three literal pixels and a padding byte, {0, 0}
// ends the row, and {0, 2, 3, 1} moves 3 right and 1 up, where {1, 9} sets a 9. Pixels passed over
// are 0. The 4-bit run of 200 is cut at the width of 5.
const Sample samples[] = {
    {"24 bits", BmpFile(Info(1, 2, 24), {1, 2, 3, 0, 4, 5, 6, 0}), {{0x060504}, {0x030201}}},
    {"a wrong image size",
     BmpFile(With(Info(1, 2, 8), &BITMAPINFOHEADER::biSizeImage, 1), {7, 0, 0, 0, 9, 0, 0, 0}),
     {{9}, {7}}},
    {"top down", BmpFile(Info(3, -2, 4), {0x12, 0x30, 0, 0, 0x45, 0x60, 0, 0}), {{1, 2, 3}, {4, 5, 6}}},
    {"1 bit", BmpFile(Info(9, 1, 1), {0xA1, 0x80, 0, 0}), {{1, 0, 1, 0, 0, 0, 0, 1, 1}}},
    {"8 bits with a table of 5", BmpFile(With(Info(1, 1, 8), &BITMAPINFOHEADER::biClrUsed, 5), {4, 0, 0, 0}), {{4}}, 5},
    {"4 bits with a table of 5",
     BmpFile(With(Info(1, 1, 4), &BITMAPINFOHEADER::biClrUsed, 5), {0x40, 0, 0, 0}),
     {{4}},
     5},
    {"8-bit runs, with a jump and an early end",
     BmpFile(Info(5, 4, 8, BI_RLE8), {2, 7, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 3, 1, 1, 9, 0, 1}),
     {{0, 0, 0, 0, 0}, {0, 0, 0, 9, 0}, {0, 0, 0, 0, 0}, {7, 7, 1, 2, 3}}},
    {"4-bit runs, one too long, and no end code",
     BmpFile(Info(5, 2, 4, BI_RLE4), {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 200, 0xAB}),
     {{10, 11, 10, 11, 10}, {1, 2, 3, 4, 5}}},
};

TEST(BmpReader, ReadsEveryLayout) {
    for (const Sample& sample : samples) {
        const LoadedImage image = ReadBmp(sample.file);
        ASSERT_TRUE(image.dib) << sample.name;
        EXPECT_EQ(RowsOf(image.dib.Pixels()), sample.pixels) << sample.name;
        EXPECT_EQ(static_cast<int>(image.dib.header.biClrUsed), sample.colors ? sample.colors : ColorCount(image.depth))
            << sample.name;
    }
}

TEST(BmpReader, NamesWhatIsWrongBeforeItAllocates) {
    const Bytes pixels(16);
    // Five 24-bit rows of one pixel need 5 x 4 = 20 bytes, and 16 are there. 0x10000 squared is 0
    // in 32 bits, and INT32_MIN has no positive counterpart.
    const struct {
        const char* name;
        Bytes file;
        UINT error;
    } cases[] = {
        {"empty", {}, IDS_READ_ERROR},
        {"another format", Bytes(100, 'G'), IDS_NOT_A_DIB},
        {"another header", BmpFile(With(Info(1, 1, 24), &BITMAPINFOHEADER::biSize, 12), pixels), IDS_NOT_A_DIB},
        {"16 bits", BmpFile(Info(1, 1, 16), pixels), IDS_UNSUPPORTED_DIB},
        {"bit fields", BmpFile(Info(1, 1, 24, BI_BITFIELDS), pixels), IDS_UNSUPPORTED_DIB},
        {"runs of another depth", BmpFile(Info(1, 1, 8, BI_RLE4), pixels), IDS_UNSUPPORTED_DIB},
        {"no width", BmpFile(Info(0, 1, 24), pixels), IDS_UNSUPPORTED_DIB},
        {"a missing table", BmpFile(With(Info(1, 1, 24), &BITMAPINFOHEADER::biClrUsed, 5), pixels), IDS_READ_ERROR},
        {"a missing row", BmpFile(Info(1, 5, 24), pixels), IDS_READ_ERROR},
        {"a size that wraps to 0", BmpFile(Info(0x10000, 0x10000, 8), pixels), IDS_READ_ERROR},
        {"the lowest height", BmpFile(Info(1, INT32_MIN, 8), pixels), IDS_READ_ERROR},
        {"a vast picture in a few runs", BmpFile(Info(40000, 40000, 8, BI_RLE8), {0, 1}), IDS_READ_ERROR},
        {"sound, but without memory", BmpFile(Info(1, 1, 24), pixels), IDS_NO_MEMORY},
    };
    // The runs stop 2 pixels into the second row, which shows only while decoding. This case
    // therefore comes before the shortage.
    EXPECT_EQ(ReadBmp(BmpFile(Info(5, 2, 8, BI_RLE8), {5, 1, 0, 0, 2, 1})).error, UINT{IDS_READ_ERROR});
    // Under the shortage, a reader that allocated before checking would answer IDS_NO_MEMORY to a
    // bad file. Only the last case, which is sound, may do so.
    const PageShortage shortage(nullptr, 0);
    for (const auto& [name, file, error] : cases)
        EXPECT_EQ(ReadBmp(file).error, error) << name;
}

TEST(BmpReader, SurvivesMutatedFiles) {
    std::vector<Bytes> files;
    for (const Sample& sample : samples)
        files.push_back(sample.file);
    FeedMutations(files, [](const Bytes& file) {
        const LoadedImage image = ReadBmp(file);
        EXPECT_NE(static_cast<bool>(image.dib), image.error != 0);
        if (!image.dib)
            return false;
        EXPECT_EQ(image.dib.header.Bytes(), image.dib.bits.size());
        // Pixels take a byte each even at 1 and 4 bits, where each byte must stay below the colour
        // count. From 8 bits on the factor is 0 and turns the check off.
        EXPECT_LT(std::ranges::max(image.dib.bits.Bytes()) * (image.depth < 8), ColorCount(image.depth));
        return true;
    });
}

}  // namespace
