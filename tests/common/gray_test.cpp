#include "common/pixels/gray.h"

#include "tests/support/pictures.h"

namespace {

TEST(ApplyGray, DarkensTheLargestChannelByItsHue) {
    Dib dib = DibOf(24, {{0xC86432, 0x3264C8, 0x32C864}, {0x646464, 0x006464, 0x00000A}});
    ApplyGray(dib, dib, 8);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0xB8B8B8, 0xB0B0B0, 0xC0C0C0}, {0x545454, 0x4C4C4C, 0}}));
}

TEST(ApplyGray, ChangesOnlyTheUsedColorsOfAPaletteImage) {
    Dib dib = DibOf(8, {{0, 1}});
    dib.header.biClrUsed = 2;
    dib.header.colors[1] = dib.header.colors[2] = ToQuad(RGB(200, 100, 50));
    ApplyGray(dib, dib, 32);
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{0, 1}}));
    EXPECT_EQ(ToColorRef(dib.header.colors[1]), RGB(136, 136, 136));
    EXPECT_EQ(ToColorRef(dib.header.colors[2]), RGB(200, 100, 50));
}

}  // namespace
