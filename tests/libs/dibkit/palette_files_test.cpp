/*
 * Saves and loads palettes in three file formats, loads the gray ramp, and checks bytes, colour
 * tables, pixels and the depth returned. The palette files share the name "colors": a test puts
 * one there with Saved or WriteBytes, and Load then reads it into a Dib. For a file, LoadPalette
 * returns the depth that fits its number of colours, or the depth passed in when there is no file.
 */
#include "common/win/files.h"
#include "common/win/paths.h"
#include "tests/libs/dibkit/harness.h"
#include "tests/support/host.h"

namespace {

using namespace std::string_literals;

// The fixture is rebuilt for each test, so no test finds a palette that another one saved.
struct PaletteFiles : testing::Test {
    ScratchFolder folder;

    static std::string Saved(const Dib& dib, PaletteKind kind, WORD count) {
        EXPECT_TRUE(SavePalette("colors", HeaderBlock(dib.header), kind, count));
        return std::string(BytesAsText(ReadBytes("colors")));
    }

    static int Load(Dib& dib, PaletteKind kind, WORD depth) {
        return LoadPalette("colors", HeaderBlock(dib.header), dib.bits.data(), kind, depth, LogBegin, LogStep, LogEnd);
    }
};

TEST_F(PaletteFiles, AreWrittenToTheByte) {
    const Dib dib = IndexedDib({0x01FF03, 0x0A141E}, {{0}});
    // The count is stored low byte first, then 4 bytes for each colour. The s suffix keeps the
    // zero bytes, where a plain literal would end at the first.
    EXPECT_EQ(Saved(dib, PaletteKind::Binary, 2), "\x00\x03\x02\x00\x01\xFF\x03\x04\x0A\x14\x1E\x04"s);
    EXPECT_EQ(Saved(dib, PaletteKind::Text, 2), "ZELPALv01\r\n2\r\n1,255,3, 10,20,30, ");
    EXPECT_EQ(Saved(dib, PaletteKind::Jasc, 2), "JASC-PAL\r\n0100\r\n2\r\n1 255 3\r\n10 20 30\r\n");
    // Colours past the two in use are written as black here. The line ends after the sixteenth
    // colour, which is why two colours have no line break behind them.
    EXPECT_EQ(Saved(dib, PaletteKind::Text, 16),
              "ZELPALv01\r\n16\r\n1,255,3, 10,20,30, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, "
              "0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, \r\n");
}

TEST_F(PaletteFiles, SavingReportsWhatItCouldNotWrite) {
    const Dib dib = DibOf(8, {{0}});
    EXPECT_FALSE(SavePalette("missing\\colors", HeaderBlock(dib.header), PaletteKind::Jasc, 16));
    // Refused counts must not leave a file behind.
    for (WORD count : {0, 8, 257})
        EXPECT_FALSE(SavePalette("colors", HeaderBlock(dib.header), PaletteKind::Jasc, count));
    EXPECT_FALSE(FileExists("colors"));
}

TEST_F(PaletteFiles, ComeBackAsSavedAndSetTheDepth) {
    const Dib source = RandomDib({1, 1}, 8);
    for (PaletteKind kind : {PaletteKind::Binary, PaletteKind::Text, PaletteKind::Jasc})
        for (auto [before, after] : {std::pair{1, 8}, {8, 8}, {0, 4}, {4, 1}}) {
            // Saves 2, 16 or 256 colours; this count decides the depth that comes back, whatever
            // depth is passed in.
            Saved(source, kind, 1 << after);
            Dib dib = DibOf(8, {{0}});
            EXPECT_EQ(Load(dib, kind, before), after);
            EXPECT_EQ(ColorsOf(dib.header.UsedColors()), First(1 << after, ColorsOf(source.header.colors)));
        }
}

TEST_F(PaletteFiles, PixelsFollowToTheNearestColors) {
    WriteBytes("colors", TextBytes("JASC-PAL\n7\n2\n255 255 255\n0 0 200\n"));
    Dib dib = IndexedDib({0x000080, 0xC0C0C0, 0x101010, 0xFFFF00}, {{0, 1, 2}, {3, 1, 0}});
    EXPECT_EQ(Load(dib, PaletteKind::Jasc, 4), 1);
    // The new table is white and a blue of 200. Dark blue and 0x101010 lie nearer to the blue,
    // light gray and yellow nearer to white: yellow is 255 away from white and about 412 from the
    // blue.
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{1, 0, 1}, {0, 0, 1}}));
    EXPECT_EQ(First(4, ColorsOf(dib.header.colors)), (Colors{0xFFFFFF, 0x0000C8, 0, 0}));
    EXPECT_EQ(TakeProgressLog(), "<16................>");
}

TEST_F(PaletteFiles, GrayRampRemapsOnlyIndexedPixels) {
    Dib indexed = IndexedDib({0xFFFFFF, 0x0A141E}, {{0, 1}});
    // No file is needed for the ramp. The colour 10, 20, 30 is nearest to gray 20, its mean.
    EXPECT_EQ(Load(indexed, PaletteKind::GrayRamp, 1), 8);
    EXPECT_EQ(RowsOf(indexed.Pixels()), (Rows{{255, 20}}));

    Dib trueColor = DibOf(24, {{0x010203}});
    trueColor.header.biClrUsed = 0;
    // At 24 bits the table is filled but the pixels stay, and so does the depth.
    EXPECT_EQ(Load(trueColor, PaletteKind::GrayRamp, 24), 24);
    EXPECT_EQ(RowsOf(trueColor.Pixels()), (Rows{{0x010203}}));
    EXPECT_EQ(ColorsOf(trueColor.header.UsedColors()).at(255), 0xFFFFFF);
}

TEST_F(PaletteFiles, DamagedOnesGiveBlackForWhatTheyLack) {
    const struct {
        PaletteKind kind;
        // A colour that is cut short or holds something unreadable turns black as a whole. Numbers
        // keep their low byte: 257 gives 1 and -1 gives 255.
        std::string file;
        Colors colors;
    } cases[] = {
        {PaletteKind::Binary, "\x00\x03\x02\x00\x01\x02\x03\x04\x05"s, {0x010203, 0}},
        {PaletteKind::Text, " ZELPALv01 2 257 ,-1,\n\n+3, 4,five,6,", {0x01FF03, 0}},
        {PaletteKind::Jasc, "JASC-PAL 0100 2 1 2 3 " + std::string(5000, '9'), {0x010203, 0}},
        {PaletteKind::Jasc, "JASC-PAL 0100 2", {0, 0}},
    };
    for (const auto& [kind, file, colors] : cases) {
        WriteBytes("colors", TextBytes(file));
        Dib dib = IndexedDib({0x777777, 0x888888}, {{0}});
        EXPECT_EQ(Load(dib, kind, 1), 1);
        EXPECT_EQ(ColorsOf(dib.header.UsedColors()), colors);
    }
}

TEST_F(PaletteFiles, AMissingOneChangesNothing) {
    Dib dib = IndexedDib({0x777777, 0x888888}, {{1}});
    EXPECT_EQ(Load(dib, PaletteKind::Text, 1), 1);
    EXPECT_EQ(ColorsOf(dib.header.UsedColors()), (Colors{0x777777, 0x888888}));
    EXPECT_EQ(TakeProgressLog(), "");
}

}  // namespace
