/*
 * Hands a series of dibkit exports a header whose size or colour count cannot be right and expects
 * each call to refuse it. The pixel buffer is a valid one-pixel picture, so an export that
 * believed the larger sizes would run past its end. One picture serves all the calls of a case,
 * and its pixel is checked last.
 */
#include "tests/libs/dibkit/bands.h"
#include "tests/support/host.h"

namespace {

TEST(BadHeaders, AreRefusedByEveryExportThatWalksPixels) {
    ScratchFolder folder;
    const struct {
        // 65536 x 65536 at 8 bits is 2^32 bytes, which is 0 in 32-bit arithmetic, and INT_MAX
        // overflows once it is rounded up to a row of whole DWORDs.
        Size size;
        // 257 is one more than an 8-bit table can hold.
        DWORD colors;
    } cases[] = {{{0, 1}, 2}, {{1, 0}, 2}, {{1, -1}, 2}, {{INT_MAX, 4}, 2}, {{65536, 65536}, 2}, {{1, 1}, 257}};
    for (const auto& [size, colors] : cases) {
        SCOPED_TRACE(size);
        Picture picture = Picture::From(DibOf(8, {{5}}));
        LayerHeader& header = picture.dib.header;
        header.biWidth = size.width;
        header.biHeight = size.height;
        header.biClrUsed = colors;
        const HeaderBlock block(header);
        uint8_t* bits = picture.dib.bits.data();

        EXPECT_FALSE(SaveDIB("a.bmp", block, bits, nullptr, nullptr, nullptr));
        // The gray ramp reads no file, so the null path is not what gets refused.
        EXPECT_FALSE(LoadPalette(nullptr, block, bits, PaletteKind::GrayRamp, 8, nullptr, nullptr, nullptr));
        EXPECT_FALSE(changeBits(block, bits, 8, 4, TRUE));
        EXPECT_FALSE(changeBPP81(block, bits, 50, nullptr, nullptr, nullptr));
        EXPECT_FALSE(changeBPP84(block, bits, 5, 50, nullptr, nullptr, nullptr));
        EXPECT_FALSE(changeBPP824(block, bits, nullptr, nullptr, nullptr));
        EXPECT_FALSE(ResizeBM(2, 2, block, bits, nullptr, nullptr, nullptr));
        EXPECT_FALSE(CreateTriplePalette(block, bits, nullptr, nullptr, nullptr));
        EXPECT_FALSE(CreateBIPalette(&header, bits, PaletteMode::Popular));
        EXPECT_FALSE(SizedPalette(&header, bits, 16, nullptr));
        EXPECT_FALSE(DrawBands(picture, {.from = 1, .to = 2}));
        EXPECT_EQ(FillCurImage(block, bits, nullptr, 0, 0, 1, 1, FillStyle::Everywhere, FALSE), FillResult::Nothing);
        EXPECT_EQ(FillCurImageMask2(block, bits, picture.mask.data(), 0, 0, 0, 0, FillStyle::Everywhere, FALSE, 1),
                  FillResult::Nothing);
        EXPECT_EQ(bits[0], 5);
    }
}

}  // namespace
