/*
 * Applies effects to tiny pictures whose results can be worked out by hand. Point effects are
 * lookup tables, sampled where their values jump and then used by MapChannels. Spatial effects
 * change one picture in place, so pixels already changed can feed later ones.
 */
#include "app/imageops/effects/point_effects.h"
#include "app/imageops/effects/spatial_effects.h"
#include "tests/support/pictures.h"

namespace {

TEST(PointEffects, TablesHoldTheirValuesAtEveryBoundary) {
    // Solarize 200 keeps 54, inverts 55 to 255 - 55 = 200 and drops 201 to 0. Bits 16 with 3
    // halves before it multiplies: 7 becomes 3, then 9.
    const struct {
        const char* name;
        ChannelTable table;
        std::vector<std::pair<int, int>> values;
    } cases[] = {
        {"solarize 0", SolarizeTable(0), {{0, 0}, {255, 255}}},
        {"solarize 100", SolarizeTable(100), {{154, 154}, {155, 0}, {255, 0}}},
        {"solarize 200", SolarizeTable(200), {{54, 54}, {55, 200}, {200, 55}, {201, 0}}},
        {"polarize 3", PolarizeTable(3), {{7, 0}, {135, 128}, {255, 248}}},
        {"polarize 7", PolarizeTable(7), {{127, 0}, {128, 255}}},
        {"contrast 127", ContrastTable(127), {{0, 0}, {100, 99}, {255, 254}}},
        {"contrast 128", ContrastTable(128), {{127, 127}, {128, 128}}},
        {"contrast 148", ContrastTable(148), {{10, 0}, {127, 107}, {128, 148}, {240, 255}}},
        {"reducer 64", ReducerTable(64), {{63, 0}, {200, 192}}},
        {"reducer 255", ReducerTable(255), {{254, 0}, {255, 255}}},
        {"bits 32, 1", BitsTable(32, 1), {{1, 1}, {255, 255}}},
        {"bits 16, 3", BitsTable(16, 3), {{1, 0}, {7, 9}, {172, 255}}},
    };
    for (const auto& effect : cases)
        for (auto [value, expected] : effect.values)
            EXPECT_EQ(effect.table[value], expected) << effect.name << " of " << value;
}

TEST(PointEffects, MaskedPixelsAreNotWritten) {
    const Dib before = DibOf(24, {{0x202020, 0x404040, 0x606060}}), mask = DibOf(8, {{0, 1, 0}});
    Dib after = DibOf(24, {{1, 2, 3}});
    // The first table is for blue, the last for red: 0x20 is halved, kept and doubled, hence
    // 0x402010.
    MapChannels(before.Pixels(), after.Pixels(), mask.Pixels(), {BitsTable(16, 1), BitsTable(32, 1), BitsTable(32, 2)});
    EXPECT_EQ(RowsOf(after.Pixels()), (Rows{{0x402010, 2, 0xC06030}}));
}

TEST(SpatialEffects, CrystalsTakeTheirCentreOrElseTheirFirstPixel) {
    const Dib mask = DibOf(8, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}});
    for (int bitCount : {8, 24}) {
        Dib dib = DibOf(bitCount, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}});
        // Cells of 3 are laid out from the bottom left. The lower left one takes its centre, 12,
        // although that pixel is masked; those of the top row have their centre outside the
        // picture and take their leftmost pixel, 1 or 4.
        Crystalize(dib.Pixels(), mask.Pixels(), 3);
        EXPECT_EQ(RowsOf(dib.Pixels()),
                  (Rows{{1, 1, 1, 4, 4}, {12, 12, 12, 15, 15}, {12, 12, 12, 15, 15}, {16, 12, 12, 15, 15}}));
    }
}

TEST(SpatialEffects, WindCarriesOnWhatItHasAlreadyBlown) {
    Dib dib = DibOf(24, {{0xC80003, 0x000003, 0x006403}, {0, 0, 0xFFFFFF}});
    // Each half is truncated on its own, so 3 and 3 give 1 + 1 = 2. The third pixel mixes with the
    // second as just written: half of red 0x64 is 0x32.
    Wind(dib.Pixels(), 50);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0xC80003, 0x640002, 0x323202}, {0, 0, 0x7F7F7F}}));
}

TEST(SpatialEffects, NoiseSparesTheMaskTheTopRowAndTheLastColumn) {
    constexpr int white = 0xFFFFFF;
    Dib dib = DibOf(24, Rows(3, {white, white, white}));
    AddNoise(dib.Pixels(), DibOf(8, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}).Pixels(), 100);
    Rows hit = RowsOf(dib.Pixels());
    for (std::vector<int>& row : hit)
        std::ranges::transform(row, row.begin(), [](int color) { return color != white; });
    EXPECT_EQ(hit, (Rows{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));

    // The lone pixel is both top row and last column, yet it must be hit.
    Dib single = DibOf(24, {{white}});
    AddNoise(single.Pixels(), DibOf(8, {{0}}).Pixels(), 100);
    EXPECT_NE(RowsOf(single.Pixels())[0][0], white);
}

TEST(SpatialEffects, TheNoiseCountRisesInThreeBandsAndDoesNotOverflow) {
    // A third of the percentage, from 40 a half, from 96 the whole: 600,000,000 * 39 / 100 / 3 =
    // 78,000,000.
    EXPECT_EQ(NoiseCount(600'000'000, 39), 78'000'000);
    EXPECT_EQ(NoiseCount(600'000'000, 40), 120'000'000);
    EXPECT_EQ(NoiseCount(600'000'000, 95), 285'000'000);
    EXPECT_EQ(NoiseCount(600'000'000, 96), 576'000'000);
}

}  // namespace
