#include <random>

#include "app/imageops/color/adjustments.h"
#include "app/imageops/color/channels.h"
#include "tests/support/pictures.h"

namespace {

Rows Mapped(const Rows& rows, const ChannelTables& tables) {
    Dib dib = DibOf(24, rows);
    MapColors(dib, dib, tables);
    return RowsOf(dib.Pixels());
}

// One pixel of index 1, which has this colour.
Dib PaletteDib(COLORREF color) {
    Dib dib = DibOf(8, {{1}});
    dib.header.colors[1] = ToQuad(color);
    return dib;
}

int ShownColor(const Dib& dib) {
    return RowsOf(ShownColors(dib).Pixels())[0][0];
}

TEST(Adjustments, LargePicturesMapThroughTheTablesAsSmallOnesDo) {
    std::mt19937 random(11);
    ChannelTables tables;
    for (ChannelTable* table : {&tables.blue, &tables.green, &tables.red})
        for (uint8_t& value : *table)
            value = static_cast<uint8_t>(random());
    // The larger holds enough pixels for the tables of two channels.
    for (Size size : {Size{7, 5}, {601, 439}}) {
        const Dib source = RandomDib(size, 24, size.width), mask = RandomDib(size, 1, 3);
        for (MaskView maskView : {mask.Pixels(), MaskView{}}) {
            Dib expected = source.Clone();
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    if (!maskView || !*maskView.At(x, y)) {
                        uint8_t* pixel = expected.Pixels().At(x, y);
                        pixel[0] = tables.blue[pixel[0]];
                        pixel[1] = tables.green[pixel[1]];
                        pixel[2] = tables.red[pixel[2]];
                    }
            Dib apart = source.Clone(), inPlace = source.Clone();
            MapChannels(source.Pixels(), apart.Pixels(), maskView, tables);
            MapChannels(inPlace.Pixels(), inPlace.Pixels(), maskView, tables);
            EXPECT_TRUE(PixelsMatch(apart.Pixels(), expected.Pixels())) << size;
            EXPECT_TRUE(PixelsMatch(inPlace.Pixels(), expected.Pixels())) << size;
            if (!maskView) {
                MapChannels(source.Pixels(), apart.Pixels(), tables);
                EXPECT_TRUE(PixelsMatch(apart.Pixels(), expected.Pixels())) << size;
            }
        }
    }
}

TEST(Adjustments, ColorizeAndNegativeClampEachChannel) {
    const Rows rows{{0x000000, 0x102030, 0xFFFFFF}, {0x80FA05, 0x010203, 0x7F8081}};
    EXPECT_EQ(Mapped(rows, ColorizeTables(255, 10, -6)),
              (Rows{{0xFF0A00, 0xFF2A2A, 0xFFFFF9}, {0xFFFF00, 0xFF0C00, 0xFF8A7B}}));
    EXPECT_EQ(Mapped(rows, ColorizeTables(0, 0, 0)), rows);
    EXPECT_EQ(Mapped({{0x00FF81}}, NegativeTables()), (Rows{{0xFF007E}}));
}

TEST(Adjustments, GammaGoesByTheBandThatBrightnessLeavesAValueIn) {
    const ChannelTables darker = ColorAdjustTables(0, -10, 0, 0);
    for (auto [value, expected] : {std::pair{1, 0}, {63, 61}, {64, 61}, {127, 124}, {128, 123}, {193, 188}, {194, 184}})
        EXPECT_EQ(darker.red[value], expected) << value;
    EXPECT_EQ(Mapped({{0xB4B4B4}}, ColorAdjustTables(20, 40, 0, -8)), (Rows{{0xF0C8C0}}));
    EXPECT_EQ(ColorAdjustTables(100, 0, -100, 0).green[200], 155) << "brightness is clamped before the gamma";
}

TEST(Adjustments, APaletteBitmapKeepsItsIndexes) {
    const Dib before = PaletteDib(RGB(0x10, 0x20, 0x30));
    Dib after = before.Clone();
    MapColors(before, after, ColorizeTables(1, 2, 3));
    EXPECT_EQ(RowsOf(after.Pixels()), (Rows{{1}}));
    EXPECT_EQ(ShownColor(after), 0x112233);
}

TEST(Channels, EachOrderGivesTheSameColourAtEveryDepth) {
    using enum ChannelOrder;
    for (auto [order, expected] :
         {std::pair{Rbg, 0x113322}, {Grb, 0x221133}, {Gbr, 0x223311}, {Brg, 0x331122}, {Bgr, 0x332211}})
        for (const Dib& before : {DibOf(24, {{0x112233}}), PaletteDib(RGB(0x11, 0x22, 0x33))}) {
            Dib after = before.Clone();
            PermuteChannels(before, after, order);
            EXPECT_EQ(ShownColor(after), expected) << before.header.biBitCount;
        }
}

TEST(Channels, PlanesBeginWithBlueAt24BitsAndWithRedBelow) {
    const auto planes = [](const Dib& source, Separation kind) {
        std::vector<int> colors;
        for (int plane = 0; plane < PlaneCount(kind); ++plane)
            colors.push_back(ShownColor(SeparatePlane(source, kind, plane)));
        return colors;
    };
    const Dib direct = DibOf(24, {{0x112233}}), indexed = PaletteDib(RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(planes(direct, Separation::Gray), (std::vector{0x333333, 0x222222, 0x111111}));
    EXPECT_EQ(planes(indexed, Separation::InvertedGray), (std::vector{0xEEEEEE, 0xDDDDDD, 0xCCCCCC}));
    EXPECT_EQ(planes(direct, Separation::Colors), (std::vector{0x33, 0x2200, 0x110000, 0x2233, 0x112200, 0x110033}));
    EXPECT_EQ(planes(indexed, Separation::Colors), (std::vector{0x110000, 0x2200, 0x33, 0x112200, 0x2233, 0x110033}));
}

TEST(Channels, MixingCoversTheBottomLeftOverlapAndRoundsEachShareDown) {
    const Dib first = DibOf(24, {{0xAAAAAA, 0xBBBBBB, 0xCCCCCC}, {0x030303, 0xFFFFFF, 0x000000}});
    const Dib second = DibOf(24, {{0x030303, 0xFFFFFF, 0x102030, 0xEEEEEE}});
    Dib result = Dib::Like(first.header, first.Extent());
    MixReordered(first.Pixels(), second.Pixels(), 50, ChannelOrder::Rgb, result.Pixels());
    EXPECT_EQ(RowsOf(result.Pixels()), (Rows{{0xAAAAAA, 0xBBBBBB, 0xCCCCCC}, {0x020202, 0xFEFEFE, 0x081018}}));
    MixReordered(first.Pixels(), second.Pixels(), 100, ChannelOrder::Brg, result.Pixels());
    EXPECT_EQ(RowsOf(result.Pixels())[1][2], 0x203010);
}

}  // namespace
