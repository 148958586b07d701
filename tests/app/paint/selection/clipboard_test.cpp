/*
 * Feeds clipboard pictures to the readers and checks the colours that come out, then checks how a
 * paste is fitted to the open image. Sample blocks are made by ImageMagick in a scratch folder,
 * damaged or mutated in memory, and given to ReadPackedDib, which answers with either a picture or
 * an error. The conversion tests need an open image first, because ConvertPasted takes its target
 * palette and depth from the active slot.
 */
#include <cstring>

#include "app/paint/selection/clipboard_formats.h"
#include "app/paint/selection/conversion.h"
#include "common/win/palettes.h"
#include "libs/msgtext/message_ids.h"
#include "tests/app/open_image.h"
#include "tests/support/mutation.h"

namespace {

// A BMP file of ImageMagick's without its file header.
Bytes PackedDib(const std::string& options) {
    // The file stays in the current folder, where a test can read it again for the expected
    // picture, so a ScratchFolder has to be alive before the call.
    Convert("-seed 3 -size 13x5 plasma: " + options + " -compress none BMP3:sample.bmp");
    const Bytes file = ReadBytes("sample.bmp");
    return {file.begin() + sizeof(BITMAPFILEHEADER), file.end()};
}

const std::pair<int, const char*> samples[] = {
    {1, "-monochrome"}, {4, "-colors 11 -type palette"}, {8, "-colors 40 -type palette"}, {24, "-type truecolor"}};

BITMAPINFOHEADER& HeaderOf(Bytes& block) {
    // The result points into the block, so writing to it damages the block itself. The block must
    // still hold a whole header.
    return *reinterpret_cast<BITMAPINFOHEADER*>(block.data());
}

Dib WithColors(Dib dib, const std::vector<COLORREF>& colors) {
    dib.header.biClrUsed = static_cast<DWORD>(colors.size());
    // Entries past the given colours are set to black, so no colour of the former palette can be
    // matched by chance.
    std::ranges::fill(dib.header.colors, RGBQUAD{});
    std::ranges::transform(colors, dib.header.colors, [](COLORREF color) { return ToQuad(color); });
    return dib;
}

}  // namespace

TEST(ClipboardFormats, ReadsEveryDepthEitherWayUp) {
    const ScratchFolder folder;
    for (const auto& [depth, options] : samples) {
        Bytes block = PackedDib(options);
        const Dib expected = ReadWithImageMagick("sample.bmp");
        const PastedImage pasted = ReadPackedDib(block);
        ASSERT_EQ(pasted.depth, depth);
        EXPECT_TRUE(PixelsMatch(ShownColors(pasted.dib).Pixels(), expected.Pixels()));

        // A negative height marks the rows as stored from the top down. The bytes stay the same,
        // so the picture must come out upside down. A zero biSizeImage is allowed for uncompressed
        // pixels and must not be taken for an empty picture.
        HeaderOf(block).biHeight *= -1;
        HeaderOf(block).biSizeImage = 0;
        EXPECT_TRUE(PixelsMatch(ShownColors(ReadPackedDib(block).dib).Pixels(), expected.Pixels().TopDown()));
    }
}

TEST(ClipboardFormats, RefusesWhatDoesNotFitItsBlock) {
    const ScratchFolder folder;
    const Bytes sound = PackedDib("-colors 40 -type palette");
    // Each entry breaks one thing in a block that is otherwise sound. The large numbers aim at 32
    // bit arithmetic: 0x40000000 colours of 4 bytes make 2^32, which wraps to 0 and would seem to
    // fit. INT32_MIN has no positive counterpart, so turning the height around would overflow. The
    // 39 bytes are one less than the header.
    void (*const damages[])(Bytes&) = {
        [](Bytes& block) { block.pop_back(); },
        [](Bytes& block) { block.resize(39); },
        [](Bytes& block) { HeaderOf(block).biSize = 12; },
        [](Bytes& block) { HeaderOf(block).biSize = 0xFFFFFFFF; },
        [](Bytes& block) { HeaderOf(block).biWidth = 0; },
        [](Bytes& block) { HeaderOf(block).biWidth = 0x40000000; },
        [](Bytes& block) { HeaderOf(block).biHeight = INT32_MIN; },
        [](Bytes& block) { HeaderOf(block).biBitCount = 2; },
        [](Bytes& block) { HeaderOf(block).biCompression = BI_JPEG; },
        [](Bytes& block) { HeaderOf(block).biClrUsed = 0x40000000; },
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        Bytes block = sound;
        damages[i](block);
        EXPECT_EQ(ReadPackedDib(block).error, MSG_PASTE_FAILED) << "damage " << i;
    }
}

TEST(ClipboardFormats, SurvivesMutatedBlocks) {
    const ScratchFolder folder;
    std::vector<Bytes> blocks;
    for (const auto& [depth, options] : samples)
        blocks.push_back(PackedDib(options));
    FeedMutations(blocks, [](const Bytes& block) {
        const PastedImage pasted = ReadPackedDib(block);
        // Exactly one of picture and error must be set, whatever the bytes are.
        EXPECT_NE(static_cast<bool>(pasted.dib), pasted.error != 0);
        return pasted.error == 0;
    });
}

TEST(ClipboardFormats, ReadsABitmapOnlyIfItHasPixelMemory) {
    const Dib source = RandomDib({5, 3}, 8);
    void* bits = nullptr;
    const GdiObject<HBITMAP> section(
        CreateDIBSection(nullptr, source.header.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    std::memcpy(bits, source.bits.data(), source.bits.size());
    // The palette travels apart from the bitmap, so colours are compared here and not indices.
    const PastedImage pasted = ReadDibSection(section.get(), MakePalette(source.header.colors).get());
    EXPECT_TRUE(PixelsMatch(ShownColors(pasted.dib).Pixels(), ShownColors(source).Pixels()));

    // CreateBitmap makes a device bitmap, which has no pixel memory to read from.
    const GdiObject<HBITMAP> deviceBitmap(CreateBitmap(5, 3, 1, 1, nullptr));
    EXPECT_EQ(ReadDibSection(deviceBitmap.get(), nullptr).error, MSG_UNSUPPORTED_DEPTH);
}

TEST(PasteConversion, GivesEveryPixelAnIndexOfTheImagesPalette) {
    constexpr COLORREF white = RGB(255, 255, 255), yellow = RGB(130, 130, 0);
    // White is index 0 and black index 1. The entries after them are black too, yet black pixels
    // are expected to become 1, the first match.
    OpenImage(WithColors(DibOf(8, {{0}}), {white, 0}));
    // The depth is passed beside the picture, so an 8 bit picture can stand for a paste of 4 bits
    // or 1 bit.
    const auto converted = [](Dib dib, int depth) {
        return RowsOf(ConvertPasted(std::move(dib), depth, ActiveSlot()).Pixels());
    };
    // The dark yellow is nearer to black, but from 8 bits on it is its brightness that counts.
    EXPECT_EQ(converted(WithColors(DibOf(8, {{0, 1, 2, 3}}), {white, 0, white, yellow}), 4), (Rows{{0, 1, 0, 1}}));
    EXPECT_EQ(converted(WithColors(DibOf(8, {{0, 1, 2, 3}}), {white, 0, white, yellow}), 8), (Rows{{0, 1, 0, 0}}));
    EXPECT_EQ(converted(DibOf(24, {{0x101010, 0xF0F0F0}}), 24), (Rows{{1, 0}}));

    OpenImage(DibOf(24, {{0}}));
    // Without a palette in the image the indices turn into colours: index 1 is white, and index 0
    // is 130, 130, 0, or 0x828200.
    EXPECT_EQ(converted(WithColors(DibOf(8, {{1, 0}}), {yellow, white}), 1), (Rows{{0xFFFFFF, 0x828200}}));
}
