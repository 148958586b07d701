/*
 * Converts pixels between depths, reduces colours to two or sixteen and resizes bitmaps, then
 * compares buffers, tables and progress. Ownership differs between the exports and decides how a
 * test calls them. When they succeed, ResizeBM and an updating changeBits release the pixels they
 * are given and return others, so they run through Replace. changeBPP824 returns a new buffer and
 * leaves the old one allocated, while changeBPP81 and changeBPP84 return a palette and rewrite the
 * pixels in place.
 */
#include "tests/libs/dibkit/harness.h"
#include "tests/support/host.h"

namespace {

// Includes the padding at the end of each row.
Bytes BytesIn(const PageBuffer& buffer) {
    return {buffer.Bytes().begin(), buffer.Bytes().end()};
}

TEST(ChangeBits, PacksWithoutSpillingAndUnpacks) {
    const struct {
        BYTE depth;
        Rows pixels;
        // Rows are stored from the bottom up and padded to 4 bytes. In the one-bit case the second
        // row comes first: only the lowest bit of 255 is kept, giving 0x01, and 6 gives 0. The
        // first row gives 10000011 and 01, or 0x83 and 0x40. At 4 bits, 0xF2 is cut to 2 and
        // leaves its neighbour alone.
        Bytes packed;
        Rows unpacked;
    } cases[] = {
        {1,
         {{1, 0, 0, 0, 0, 0, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 255, 0, 6}},
         {0x01, 0x00, 0, 0, 0x83, 0x40, 0, 0},
         {{1, 0, 0, 0, 0, 0, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}}},
        {4, {{1, 15, 7}, {0, 0xF2, 3}}, {0x02, 0x30, 0, 0, 0x1F, 0x70, 0, 0}, {{1, 15, 7}, {0, 2, 3}}},
    };
    for (const auto& [depth, pixels, packed, unpacked] : cases) {
        Dib dib = DibOf(8, pixels);
        ChangeBits(dib, 8, depth);
        EXPECT_EQ(BytesIn(dib.bits), packed);
        EXPECT_EQ(dib.header.biBitCount, depth);
        EXPECT_EQ(dib.header.biClrUsed, 1u << depth);

        dib.bits.data()[1] |= 0x0F;  // beyond the width, so it must not reach the new row's padding
        ChangeBits(dib, depth, 8);
        EXPECT_EQ(BytesIn(dib.bits), BytesIn(DibOf(8, unpacked).bits));
        EXPECT_EQ(dib.header.biClrUsed, 256u);
    }
}

TEST(ChangeBits, LeavesHeaderAndPixelsAloneUnlessItUpdates) {
    Dib dib = IndexedDib({0x010203, 0x040506}, {{1, 0}});
    // Colour 1 comes first, stored as blue, green, red, and the 6 bytes are padded to 8. The code
    // below still uses dib.bits, so with FALSE the source must stay allocated.
    const PageBuffer wide = PageBuffer::Adopt(changeBits(HeaderBlock(dib.header), dib.bits.data(), 8, 24, FALSE), 8);
    EXPECT_EQ(BytesIn(wide), (Bytes{6, 5, 4, 3, 2, 1, 0, 0}));
    for (auto [from, to] : {std::pair{8, 8}, {24, 8}, {1, 4}, {8, 0}})
        EXPECT_EQ(changeBits(HeaderBlock(dib.header), dib.bits.data(), from, to, TRUE), nullptr);
    EXPECT_EQ(dib.header.biClrUsed, 2u);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{1, 0}}));
}

TEST(TrueColor, TakesEachPixelFromTheTable) {
    Dib dib = IndexedDib({0x010203, 0x040506}, {{1, 0, 0}, {0, 0, 1}});
    uint8_t* wide = changeBPP824(HeaderBlock(dib.header), dib.bits.data(), LogBegin, LogStep, LogEnd);
    EXPECT_FALSE(IsReleased(dib.bits.data()));
    // The header already holds the new size by now: 3 pixels are 9 bytes, padded to 12, times 2
    // rows.
    dib.bits = PageBuffer::Adopt(wide, dib.header.biSizeImage);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0x040506, 0x010203, 0x010203}, {0x010203, 0x010203, 0x040506}}));
    EXPECT_EQ(dib.header.biSizeImage, 24u);
    EXPECT_EQ(dib.header.biClrUsed, 256u);
    EXPECT_EQ(TakeProgressLog(), "<2..>");
}

TEST(TwoColors, SplitAboveTheThreshold) {
    // The threshold is set against the mean of the channels, without rounding: the first and third
    // colours both add up to 301, just over 3 * 100. The second adds up to exactly 300 and becomes
    // black.
    Dib dib = IndexedDib({0x646465, 0x646464, 0xFF002E}, {{0, 1, 2}});
    const HPALETTE palette = changeBPP81(HeaderBlock(dib.header), dib.bits.data(), 100, LogBegin, LogStep, LogEnd);
    EXPECT_EQ(TakeColors(palette), (Colors{0, 0xFFFFFF}));
    EXPECT_EQ(ColorsOf(dib.header.UsedColors()), (Colors{0, 0xFFFFFF}));
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{1, 0, 1}}));
    EXPECT_EQ(TakeProgressLog(), "<1.>");
}

Colors ReduceToSixteen(Dib& dib, int lock, int nearest) {
    return TakeColors(changeBPP84(HeaderBlock(dib.header), dib.bits.data(), lock, nearest, LogBegin, LogStep, LogEnd));
}

TEST(SixteenColors, RankByUseThenByIndexAndPadWithGray) {
    Dib dib = IndexedDib({0x111111, 0x222222, 0x333333, 0x444444}, {{3, 2, 0}, {3, 3, 3}});
    // Colour 3 is used four times, 0 and 2 once each, so they rank 3, 0, 2, and the unused colour
    // 1 is dropped. The pixels follow: 3, 2, 0 become 0, 2, 1.
    Colors expected{0x444444, 0x111111, 0x333333};
    expected.resize(16, 0xD0D0D0);
    EXPECT_EQ(ReduceToSixteen(dib, 5, 50), expected);
    EXPECT_EQ(ColorsOf(dib.header.UsedColors()), expected);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0, 2, 1}, {0, 0, 0}}));
    EXPECT_EQ(TakeProgressLog(), "<2..><2..>");
}

// Seventeen colours that are at least 120 apart, used in falling order, but for one twin that lies 15 from another.
// Slot n is tried at a distance of 10 (n + 1), so slot 0 just misses its twin.
TEST(SixteenColors, ANearColorMakesRoomForTheNextOne) {
    constexpr int none = -1;
    const struct {
        int model, twin, lock, nearest;
        bool usedAlike;
        // The slot in which the seventeenth colour ends up, or none when it is left out.
        int replaced;
    } cases[] = {
        {1, 7, 5, 50, false, 7},                                 // a locked colour takes over from a free one
        {1, 3, 5, 50, false, none},                              // both are locked
        {1, 7, 15, 50, false, none}, {1, 7, 5, 9, false, none},  // the search ends before slot 1
        {1, 7, 5, 10, false, 7},     {0, 7, 5, 50, false, none},
        {3, 7, 2, 50, false, 7},  // of two free ones the less used goes,
        {3, 7, 2, 50, true, 3},   // or the first of equals,
        {3, 7, 3, 50, true, 7},   // unless that is the lock's own slot
    };
    for (const auto& [model, twin, lock, nearest, usedAlike, replaced] : cases) {
        Colors colors;
        Rows rows(1);
        for (int i = 0; i <= 16; ++i) {
            // The channels count in base 3 with steps of 120: 5 gives 0, 120, 240.
            colors.push_back(i / 9 * 120 << 16 | i / 3 % 3 * 120 << 8 | i % 3 * 120);
            // Falling use, from 20 pixels for colour 0 down to 4 for colour 16, makes the rank of
            // a colour equal its index.
            rows[0].insert(rows[0].end(), usedAlike ? 1 : 20 - i, i);
        }
        colors[twin] = colors[model] + 15;
        // Built before the expected colours are changed below, since the input needs the original
        // table.
        Dib dib = IndexedDib(colors, rows);
        if (replaced != none)
            colors[replaced] = colors[16];
        EXPECT_EQ(ReduceToSixteen(dib, lock, nearest), First(16, colors))
            << model << " and " << twin << ", lock " << lock << ", nearest " << nearest;
    }
}

TEST(ResizeBM, PicksColumnsAndRowsByTheDecimalRatio) {
    // Place i takes the source at ceil((i + 1) * before / after) - 1, with rows counted from the
    // bottom: three columns made four give 0, 1, 2, 2, and two rows made one keep the top row.
    // Columns go first, then rows; a direction that keeps its size logs only its end.
    const struct {
        Rows before, after;
        const char* progress;
    } cases[] = {
        {{{0, 1, 2, 3}}, {{1, 3}}, "<2..>>"},
        {{{0, 1, 2}}, {{0, 1, 2, 2}}, "<4....>>"},
        {{{0, 1}, {2, 3}}, {{0, 0, 1, 1}}, "<4....><1.>"},
        {{{2}, {1}, {0}}, {{2}, {2}, {1}, {0}}, "><4....>"},
        {{{5, 6}}, {{5, 6}}, ">>"},
    };
    for (int depth : {8, 24})
        for (const auto& [before, after, progress] : cases) {
            Dib dib = DibOf(depth, before);
            dib.header.biXPelsPerMeter = dib.header.biClrUsed = 7;
            // Even an unchanged size gives a new buffer and releases the old one.
            Replace(dib, [&, size = DibOf(depth, after).Extent()](uint8_t* bits) {
                return ResizeBM(size.width, size.height, HeaderBlock(dib.header), bits, LogBegin, LogStep, LogEnd);
            });
            EXPECT_EQ(RowsOf(dib.Pixels()), after);
            EXPECT_EQ(TakeProgressLog(), progress);
            EXPECT_EQ(dib.header.biXPelsPerMeter, 0);
            EXPECT_EQ(dib.header.biClrUsed, 7u);
        }
}

TEST(ResizeBM, RefusesSizesOutOfRange) {
    Dib dib = DibOf(24, {{7}});
    // The last size keeps both sides below 32768 but would take about 3 GB at 24 bits. A refusal
    // leaves the pixels with the caller, and the check below still reads them.
    for (auto [width, height] : {Size{0, 1}, {1, -1}, {32768, 1}, {1, 32768}, {32767, 32767}})
        EXPECT_EQ(ResizeBM(width, height, HeaderBlock(dib.header), dib.bits.data(), nullptr, nullptr, nullptr),
                  nullptr);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{7}}));
}

}  // namespace
