/*
 * Builds PCX files byte by byte, loads them through the shared fixture, and compares the indexes,
 * colours, header fields and messages that come back. The damage tests patch single fields of an
 * otherwise good file, so each refusal or warning has one cause. The writing tests go the other
 * way: PCXSave writes a.pcx, which is then loaded again, read by ImageMagick or compared byte for
 * byte with a file built from the same helpers.
 */
#include "tests/codecs/harness.h"

namespace {

using Pcx = CodecTest;

// The header's own colours follow 4 single bytes and 6 words: 4 + 6 * 2 = 16.
constexpr size_t colorsField = 16;

// Gives the full 128 bytes, with all 16 header colours black. The file stores the last column and
// row, not the size, so a width of 3 is written as 2. The length of a line is a separate argument,
// so that a test can pad lines or make them too short.
Bytes Header(Size size, uint8_t bits, uint8_t planes, int bytesPerLine) {
    return Bytes{10, 5, 1, bits} + Words({0, 0, size.width - 1, size.height - 1, 0, 0}) + Bytes(48) + Bytes{0, planes} +
           Words({bytesPerLine, bits == 1 ? 1 : 2}) + Bytes(58);
}

// The trailing palette of an 8-bit file: the signature 12, then 256 colours of 3 bytes.
const Bytes blackPalette = Bytes{12} + Bytes(768);

// Each plane adds one bit to the index, the first plane the lowest. 0xA0, 0x20 and 0x60 begin with
// 101, 001 and 011, which gives 1, 4 and 7. In the 8-bit case a run of length 0 adds nothing, and
// the run of five 200s crosses the rows; the 7 fills the last padding byte. The last case starts
// at column 7 and row 8, so its size must come from a difference.
TEST_F(Pcx, EveryLayoutGivesItsIndexes) {
    const struct {
        Bytes file;
        Rows indexes;
        int depth;
        DWORD colorCount;
    } cases[] = {
        {Header({3, 1}, 1, 1, 2) + Bytes{0xA0, 0}, {{1, 0, 1}}, 1, 2},
        {Header({5, 1}, 2, 1, 2) + Bytes{0x1B, 0x80}, {{0, 1, 2, 3, 2}}, 8, 16},
        {Header({3, 1}, 4, 1, 2) + Bytes{0x1F, 0x30}, {{1, 15, 3}}, 4, 16},
        {Header({3, 1}, 1, 3, 1) + Bytes{0xA0, 0x20, 0x60}, {{1, 4, 7}}, 8, 16},
        {Header({3, 1}, 1, 4, 1) + Bytes{0xA0, 0x20, 0x20, 0x60}, {{1, 8, 15}}, 8, 16},
        {Header({1, 3}, 8, 1, 2) + Bytes{0xC0, 1, 0xC5, 200, 7} + blackPalette, {{200}, {200}, {200}}, 8, 256},
        {Patched(Header({9, 9}, 4, 1, 1), 4, Words({7, 8})) + Bytes{0x12}, {{1, 2}}, 4, 16},
    };
    for (const auto& test : cases) {
        const Loaded loaded = Load(pcx, test.file);
        EXPECT_EQ(loaded.Values(), test.indexes);
        EXPECT_EQ(loaded.header.biBitCount, test.depth);
        EXPECT_EQ(loaded.header.biClrUsed, test.colorCount);
        EXPECT_EQ(loaded.messages, "");
    }
}

TEST_F(Pcx, TwoEqualColorsMeanBlackAndWhite) {
    const Bytes file = Header({1, 1}, 1, 1, 1) + Bytes{0};
    // Equal entries say nothing about the picture, so black and white replace them. The next line
    // shows that two different entries are kept.
    EXPECT_EQ(Load(pcx, Patched(file, colorsField, {1, 2, 3, 1, 2, 3})).FirstColors(2), (Colors{0, 0xFFFFFF}));
    EXPECT_EQ(Load(pcx, Patched(file, colorsField, {1, 2, 3, 4, 5, 6})).FirstColors(2), (Colors{0x010203, 0x040506}));
}

// ImageMagick takes every 1-bit file for white and black, in that order, whatever its header says.
TEST_F(Pcx, OneBitPicturesKeepTheirPixelsAndColors) {
    // 37 = 4 * 8 + 5, so the last byte of each row is only partly used.
    for (Size size : {Size{1, 1}, Size{37, 23}}) {
        Dib dib = RandomDib(size, 1);
        const Dib packed = Packed(dib, 1);
        ASSERT_TRUE(PCXSave("a.pcx", HeaderBlock(packed.header), packed.bits.data()));
        EXPECT_TRUE(PixelsMatch(ShownColors(Load(pcx, "a.pcx").dib).Pixels(), ShownColors(dib).Pixels()));

        // The file stays as it is. Only the expected picture gets new colours, so its indexes are
        // still compared.
        dib.header.colors[0] = ToQuad(Gray(255));
        dib.header.colors[1] = ToQuad(Gray(0));
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.pcx").Pixels(), ShownColors(dib).Pixels()));
    }
}

TEST_F(Pcx, SomeDamageIsOnlyReportedAndSomeEndsTheLoad) {
    // A good header needs two bytes of pixels. The run 0xC3 asks for three, yet the load goes on,
    // as it does with signature 11. A left edge of 2 beyond the right edge of 1, or a line of 2
    // bytes for 3 pixels, ends it.
    const Bytes header = Header({2, 1}, 8, 1, 2), pixels{1, 2};
    const struct {
        Bytes file;
        // The defaults describe a silent refusal, so a case that names only its file expects no
        // picture and no message.
        bool loads = false;
        const char* message = "";
    } cases[] = {
        {header + Bytes{0xC3, 1} + blackPalette, true, "repeat count spans end of image."},
        {header + pixels + Patched(blackPalette, 0, {11}), true, "bad color map signature."},
        {Header({1, 1}, 1, 5, 1) + Bytes(5), false, "Can't handle more than 4 planes."},
        {Header({1, 1}, 2, 2, 1) + Bytes(2), false, "Can't handle more than 1 bit per pixel."},
        {Patched(header, 0, {9}) + pixels + blackPalette},
        {Patched(header, 4, Words({2})) + pixels + blackPalette},
        {Header({3, 1}, 8, 1, 2) + pixels + blackPalette},
        {Header({2, 1}, 8, 3, 2) + Bytes{1, 2, 3, 4, 5, 0xC1}},
        {Header({20000, 20000}, 8, 3, 20000) + Bytes(100, 0xFF)},
    };
    for (const auto& test : cases) {
        const Loaded loaded = Load(pcx, test.file);
        // The subtraction binds tighter than the shift, so this prints the index of the case.
        EXPECT_EQ(static_cast<bool>(loaded), test.loads) << "case " << &test - cases;
        EXPECT_EQ(loaded.messages, test.message);
    }
}

// A missing signature shifts the colours by a byte; those that the file lacks are black.
TEST_F(Pcx, AnIncompletePaletteIsStillUsed) {
    const Bytes file = Header({2, 1}, 8, 1, 2) + Bytes{1, 2};
    const struct {
        // After the signature 12 come 1 2 3 and 4 5, so the second colour lacks its blue and
        // becomes 0x040500.
        Bytes palette;
        Colors firstColors;
        const char* message = "";
    } cases[] = {
        {Bytes{12, 1, 2, 3, 4, 5}, {0x010203, 0x040500, 0}},
        {Bytes{1, 2, 3, 4, 5, 6, 7}, {0x020304, 0x050607, 0}, "bad color map signature."},
        {Bytes{}, {0, 0, 0}, "bad color map signature."},
    };
    for (const auto& test : cases) {
        const Loaded loaded = Load(pcx, file + test.palette);
        ASSERT_TRUE(loaded) << "case " << &test - cases;
        EXPECT_EQ(loaded.Values(), (Rows{{1, 2}}));
        EXPECT_EQ(loaded.FirstColors(3), test.firstColors);
        EXPECT_EQ(loaded.messages, test.message);
    }
}

TEST_F(Pcx, IsWrittenToTheByte) {
    const auto written = [](const Dib& dib) {
        // ASSERT_TRUE would not compile here, since it returns without a value from a lambda that
        // gives bytes.
        EXPECT_TRUE(PCXSave("a.pcx", HeaderBlock(dib.header), dib.bits.data()));
        return ReadBytes("a.pcx");
    };
    // The row is split into planes: red 1 1 1, green 2 4 5, blue 3 200 6. Only the reds form a
    // run. 200 has both top bits set, as a run count has, so it needs a run of one: 0xC1, 200.
    EXPECT_EQ(written(DibOf(24, {{0x010203, 0x0104C8, 0x010506}})),
              (Header({3, 1}, 8, 3, 3) + Bytes{0xC3, 1, 2, 4, 5, 3, 0xC1, 200, 6}));

    // The 100 ones need two runs, 63 + 37, because a count has 6 bits. The final 0 joins the 3
    // padding bytes that fill the line to 104, which makes a run of 4.
    std::vector<int> row(101, 1);
    row.back() = 0;
    Dib indexed = DibOf(8, {row});
    indexed.header.biClrUsed = 2;
    // Colour 2 lies beyond the two in use, so it must appear neither in the header nor in the
    // trailing palette.
    indexed.header.colors[1] = indexed.header.colors[2] = ToQuad(RGB(4, 5, 6));
    const Bytes twoColors{0, 0, 0, 4, 5, 6};
    EXPECT_EQ(written(indexed), (Patched(Header({101, 1}, 8, 1, 104), colorsField, twoColors) +
                                 Bytes{0xC0 + 63, 1, 0xC0 + 37, 1, 0xC4, 0} + Patched(blackPalette, 1, twoColors)));
}

}  // namespace
