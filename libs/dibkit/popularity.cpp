// Palettes of a bitmap's most frequent colours, for any depth.

#include <bit>

#include "common/pixels/nearest_color.h"
#include "common/win/palettes.h"
#include "common/win/window.h"
#include "libs/dibkit/bitmap.h"
#include "libs/dibkit/color_histogram.h"

namespace {

constexpr BYTE noEntryFlags = 0;

// The bits of a 16- or 32-bit pixel that hold each channel, as they follow a header.
struct ChannelMasks {
    // Laid over the three DWORDs behind a header, so the order and width of the fields must stay.
    uint32_t red, green, blue;
};

constexpr ChannelMasks default16BitMasks{0x7C00, 0x03E0, 0x001F};
constexpr ChannelMasks default32BitMasks{0xFF0000, 0x00FF00, 0x0000FF};

// The zeros above, the ones and the zeros below add up to 32 only when the ones form a single run:
// 0x7C00 gives 17 + 5 + 10, but 0x0F0F gives 20 + 8 + 0. A zero mask would have its zeros counted
// twice, so it has a case of its own.
constexpr bool IsUnbroken(uint32_t mask) {
    return mask == 0 || std::countl_zero(mask) + std::popcount(mask) + std::countr_zero(mask) == 32;
}

// The highest eight of the mask's bits, filled up with zeros if it has fewer.
constexpr uint8_t ChannelOf(uint32_t pixel, uint32_t mask) {
    // Rotating by the leading zeros brings the mask's top bit to bit 31, and the shift keeps the
    // top byte. With the mask 0x7C00, a full channel becomes 0xF8000000 and then 248. A zero mask
    // asks for a rotation by 32, which rotl defines and a plain shift does not.
    return std::rotl(pixel & mask, std::countl_zero(mask)) >> 24;
}

// Three bits of red, three of green and two of blue.
std::vector<RGBQUAD> Colors332() {
    std::vector<RGBQUAD> colors;
    // Entry 255 is 7 * 32, 7 * 32 and 3 * 64, so the brightest colour is 224, 224, 192 and not
    // white.
    for (size_t i = 0; i < maxColors; ++i)
        colors.push_back(ToQuad(RGB(i % 8 * 32, i / 8 % 8 * 32, i / 64 * 64)));
    return colors;
}

std::vector<RGBQUAD> TableColors(const BITMAPINFOHEADER& header) {
    // Three masks of four bytes stand before the table, as much room as three entries take.
    const size_t gap = header.biCompression == BI_BITFIELDS ? sizeof(ChannelMasks) / sizeof(RGBQUAD) : 0;
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(&header + 1) + gap;
    return {table, table + TableLength(header)};
}

// The padding at the end of a row counts as a pixel.
template <typename Pixel>
std::vector<RGBQUAD> BitFieldColors(const BITMAPINFOHEADER& header, const uint8_t* bits, ChannelMasks masks) {
    if (header.biCompression != BI_RGB)
        masks = *reinterpret_cast<const ChannelMasks*>(&header + 1);
    if (!IsUnbroken(masks.red) || !IsUnbroken(masks.green) || !IsUnbroken(masks.blue)) {
        ShowMessage(nullptr, "These DWORD masks look strange!\n\nI'm going to substitute a halftone palette.",
                    "Problem?", MB_ICONINFORMATION);
        return Colors332();
    }

    const size_t bytes = *ImageBytes(header.biWidth, header.biHeight, header.biBitCount);
    // The braces zero the counts; the array takes 128 KB of stack.
    ColorHistogram histogram{};
    for (Pixel pixel : std::span(reinterpret_cast<const Pixel*>(bits), bytes / sizeof(Pixel)))
        CountColor(histogram,
                   {ChannelOf(pixel, masks.blue), ChannelOf(pixel, masks.green), ChannelOf(pixel, masks.red)});
    return PopularColors(histogram, maxColors);
}

std::vector<RGBQUAD> PopularPixelColors(ConstPixelView pixels, size_t count) {
    ColorHistogram histogram{};
    CountPixels(histogram, pixels);
    return PopularColors(histogram, count);
}

// Each entry counts once, however many pixels have it.
std::vector<RGBQUAD> PopularTableColors(const LayerHeader& header, size_t count) {
    ColorHistogram histogram{};
    // Entries that share a key add up, so a colour repeated in the table ranks ahead of single
    // ones.
    for (RGBQUAD color : header.UsedColors())
        CountColor(histogram, ToBgr(color));
    return PopularColors(histogram, count);
}

std::vector<RGBQUAD> ColorsFor(const BITMAPINFOHEADER& header, const uint8_t* bits, PaletteMode mode) {
    if (header.biBitCount <= 8 && TableLength(header) > 0)
        return TableColors(header);
    if (mode == PaletteMode::Spectrum)
        return Colors332();
    switch (header.biBitCount) {
    case 16: return BitFieldColors<uint16_t>(header, bits, default16BitMasks);
    case 24: return PopularPixelColors(CheckedView(&header, bits), maxColors);
    case 32: return BitFieldColors<uint32_t>(header, bits, default32BitMasks);
    default: return {};
    }
}

void MatchPixels(ConstPixelView source, PixelView target, std::span<const RGBQUAD> colors, ProgressStep step) {
    NearestColor nearest(colors);
    for (int y = 0; y < source.height; ++y) {
        nearest.MapRow(source.RowOf<Bgr>(y), target.Row(y));
        if (step)
            step();
    }
}

}  // namespace

HPALETTE WINAPI CreateBIPalette(const BITMAPINFOHEADER* header, const uint8_t* bits, PaletteMode mode) {
    if (!header || !bits || !IsSound(header, header->biBitCount))
        return nullptr;
    return MakePalette(ColorsFor(*header, bits, mode), noEntryFlags).release();
}

uint8_t* WINAPI SizedPalette(LayerHeader* header, uint8_t* bits, int count, ProgressStep step) {
    const ConstPixelView source = CheckedView(header, bits);
    // One byte per pixel passes only with a depth of 8, and three only with 24.
    if (!source || header->biBitCount != source.bytesPerPixel * 8 || count < 1 || count > int{maxColors})
        return nullptr;
    // Nothing has changed up to here, so on null the caller still owns `bits`.
    Dib result = Dib::Allocate(source.width, source.height, 8);
    if (!result)
        return nullptr;

    const bool indexed = header->biBitCount == 8;
    const auto colors = indexed ? PopularTableColors(*header, count) : PopularPixelColors(source, count);
    if (indexed)
        RemapIndexes(source, result.Pixels(), NearestIndexes(header->colors, colors), step);
    else
        MatchPixels(source, result.Pixels(), colors, step);

    // The table may change only now, since the ranking and NearestIndexes read the old one.
    StoreColors(*header, colors);
    // Rounded up to a full table: 5 gives 16, and 17 gives 256.
    result.header.biClrUsed = count <= 2 ? 2 : count <= 16 ? 16 : maxColors;
    // `source` looks into these pages, so they go only after the last pixel is read.
    ReleasePages(bits);
    return HandOver(std::move(result), *header);
}
