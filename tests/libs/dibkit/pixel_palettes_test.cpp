/*
 * Builds small bitmaps in memory and compares the palettes made from them with colours worked out
 * by hand. PaletteOf hands a Dib's header and bits to CreateBIPalette; Reduce lets SizedPalette
 * rewrite a Dib, so that its table and its indices can both be read back. The counted colours keep
 * the top 5, 6 and 5 bits of red, green and blue, a mask of 0xF8FCF8.
 */
#include <bit>
#include <random>

#include "tests/libs/dibkit/harness.h"

namespace {

Colors PaletteOf(const Dib& dib, PaletteMode mode = PaletteMode::Popular) {
    return TakeColors(CreateBIPalette(&dib.header, dib.bits.data(), mode));
}

TEST(PopularPalette, RanksReducedColorsByCountThenByKey) {
    // 0x172337 and 0x112131 reduce to 0x102030, which leads with three pixels. The colours with
    // one pixel follow by rising key, then keys with none, from 0 on.
    const Colors colors = PaletteOf(DibOf(24, {{0xFFFFFF, 0x102030, 0x172337}, {0x800000, 0x008000, 0x112131}}));
    EXPECT_EQ(colors.size(), 256u);
    EXPECT_EQ(First(6, colors), (Colors{0x102030, 0x008000, 0x800000, 0xF8FCF8, 0x000000, 0x000008}));
}

// Forty colours that the key keeps whole, the nth of them on n pixels strewn over rows of an odd width.
TEST(PopularPalette, CountsEveryPixelWhereverItLies) {
    std::mt19937 random(3);
    Colors colors, strewn;
    for (int n = 1; n <= 40; ++n) {
        colors.push_back(static_cast<COLORREF>(random() & 0xF8FCF8));
        strewn.insert(strewn.end(), n, colors.back());
    }
    std::ranges::shuffle(strewn, random);
    // 1 + 2 + ... + 40 makes 820 pixels, just 20 rows of 41. A row has 123 bytes of pixels and one
    // of padding.
    Rows rows(20);
    for (size_t i = 0; i < strewn.size(); ++i)
        rows[i / 41].push_back(static_cast<int>(strewn[i]));
    std::ranges::reverse(colors);
    EXPECT_EQ(First(40, PaletteOf(DibOf(24, rows))), colors);
}

TEST(PopularPalette, CountsStopAtTheirLimit) {
    // 65536 gray pixels are one more than 16 bits can count. Had the count wrapped to 0, the 256
    // black ones would come first.
    Dib dib = Dib::Allocate(256, 257, 24);
    FillPixels(dib.Pixels().Part({0, 0, 256, 256}), Gray(0x40));
    EXPECT_EQ(First(2, PaletteOf(dib)), (Colors{0x404040, 0}));
}

TEST(PopularPalette, ATableGoesBeforeTheSpectrum) {
    const Colors table{0x010203, 0x040506, 0x070809, 0x0A0B0C};
    Dib dib = IndexedDib(table, {{0}});
    EXPECT_EQ(PaletteOf(dib, PaletteMode::Spectrum), table);
    // The three masks now take the first three entries, so the one colour in use is the fourth.
    dib.header.biCompression = BI_BITFIELDS;
    dib.header.biClrUsed = 1;
    EXPECT_EQ(PaletteOf(dib), Colors{0x0A0B0C});

    dib.header.biClrUsed = 0;
    EXPECT_EQ(PaletteOf(dib), Colors{});
    const Colors spectrum = PaletteOf(dib, PaletteMode::Spectrum);
    // From the low end the index holds three bits of red, three of green and two of blue: 3 * 32 =
    // 0x60, 2 * 32 = 0x40, 1 * 64 = 0x40.
    EXPECT_EQ(spectrum.at(0b01'010'011), 0x604040);
    EXPECT_EQ(spectrum.at(255), 0xE0E0C0);
}

TEST(PopularPalette, ReadsChannelsThroughTheirMasks) {
    // A channel's bits move to the top of its byte: in the third case one bit of red gives 0x80,
    // an empty mask 0, two bits of blue 0xC0. Of the 16 red bits in the last, 0x10FF, the high
    // 0x10 stays.
    const struct {
        int depth;
        std::vector<uint32_t> masks;
        uint32_t row;
        int color;
    } cases[] = {
        {16, {}, 0x7FFF'7FFF, 0xF8F8F8},
        {16, {0xF800, 0x07E0, 0x001F}, 0xFFE1'FFE1, 0xF8FC08},
        {16, {0x0001, 0, 0x0030}, 0xFFFF'FFFF, 0x8000C0},
        {32, {}, 0xFF10'2030, 0x102030},
        {32, {0xFFFF'0000, 0x00FF, 0xFF00}, 0x10FF'2030, 0x103020},
    };
    for (const auto& [depth, masks, row, color] : cases) {
        Dib dib = Dib::Allocate(32 / depth, 1, depth);
        dib.bits.As<uint32_t>()[0] = row;
        dib.header.biCompression = masks.empty() ? BI_RGB : BI_BITFIELDS;
        std::ranges::transform(masks, dib.header.colors, std::bit_cast<RGBQUAD, uint32_t>);
        EXPECT_EQ(First(1, PaletteOf(dib)), Colors{color});
    }
}

void Reduce(Dib& dib, int count) {
    Replace(dib, [&](uint8_t* bits) { return SizedPalette(&dib.header, bits, count, LogStep); });
}

TEST(SizedPalette, RemapsToTheMostFrequentColors) {
    Dib dib = DibOf(24, {{0xFF0000, 0xFF0000, 0x0000FF}, {0x0000FF, 0x0000FF, 0xC01010}});
    Reduce(dib, 2);
    EXPECT_EQ(ColorsOf(dib.header.UsedColors()), (Colors{0x0000F8, 0xF80000}));
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{1, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(TakeProgressLog(), "..");
}

TEST(SizedPalette, CountsTheTableOfAnIndexedImageAndNotItsPixels) {
    // Reduced, 0x818181 joins 0x808080 for a count of two. Black and 0xF0F0F0 have one each, and
    // black has the lower key.
    Dib dib = IndexedDib({0xF0F0F0, 0x808080, 0x818181, 0x000000}, {{0, 0, 0, 3}});
    Reduce(dib, 2);
    EXPECT_EQ(ColorsOf(dib.header.UsedColors()), (Colors{0x808080, 0}));
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0, 0, 0, 1}}));
}

TEST(TriplePalette, WidensItsToleranceUntilTheColorsFit) {
    // 300 colours exceed 256, so a second pass begins, as the log shows. In it a level joins a
    // neighbour one step away but not two, which leaves the odd levels, 75 from each row.
    Rows rows(2);
    Colors expected;
    for (int level = 1; level <= 150; ++level) {
        rows[0].push_back(0x800000 | level);
        rows[1].push_back(level);
    }
    for (int row : {1, 0})
        for (int x = 0; x < 150; x += 2)
            expected.push_back(rows[row][x]);

    Dib dib = DibOf(24, rows);
    const HPALETTE palette = CreateTriplePalette(HeaderBlock(dib.header), dib.bits.data(), LogBegin, LogStep, LogEnd);
    EXPECT_EQ(First(150, ColorsOf(dib.header.colors)), expected);
    expected.resize(256, 0);
    EXPECT_EQ(TakeColors(palette), expected);
    EXPECT_EQ(TakeProgressLog(), "<2..<2..>");
}

}  // namespace
