// What the tests of the codecs share: their readers in one form, and files put together by hand.
#pragma once

#include "codecs/gifcodec/gifcodec.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/png/png_codec.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/tiffcodec/tiffcodec.h"
#include "common/win/files.h"
#include "common/win/header_block.h"
#include "tests/support/host.h"
#include "tests/support/message_log.h"
#include "tests/support/pictures.h"
#include "tests/support/progress_log.h"

struct Reader {
    const char* library;
    uint8_t* (*read)(const char* path, HGLOBAL header);
    int storedBits = 0;  // of each pixel in the buffer, where the header does not tell
    bool bottomUp = false;
};

inline constexpr Reader gif{
    "gifcodec.dll", [](auto path, auto header) { return gifinfo(path, header, LogBegin, LogStep, LogEnd); }, 8, true};
inline constexpr Reader png{"png.dll", [](auto path, auto header) { return PNGLoad(path, header); }, 24};
inline constexpr Reader jpeg{"jpeg.dll", [](auto path, auto header) { return JPEGLoad(path, header); }};
inline constexpr Reader tiff{"tiffcodec.dll", [](auto path, auto header) { return _TIFFLoad(path, header); }};
inline constexpr Reader tga{"rastercodecs.dll", [](auto path, auto header) { return TGALoad(path, header); }};
inline constexpr Reader ppm{"rastercodecs.dll", [](auto path, auto header) { return PPMLoad(path, header); }};
inline constexpr Reader pcx{"rastercodecs.dll", [](auto path, auto header) { return PCXLoad(path, header); }};

// Reads a file, and checks that the buffer matches the header. Empty if the reader refuses.
inline Dib ReadChecked(const Reader& reader, const char* path) {
    LayerHeader header{};
    uint8_t* const bits = reader.read(path, HeaderBlock(header));
    if (!bits)
        return {};
    MEMORY_BASIC_INFORMATION pages{};
    VirtualQuery(bits, &pages, sizeof pages);
    const int depth = header.biBitCount;
    EXPECT_TRUE(depth == 1 || depth == 4 || depth == 8 || depth == 24) << depth;
    EXPECT_TRUE(header.biSize == sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 && header.biCompression == BI_RGB);
    EXPECT_TRUE(header.biClrUsed >= 2 && header.biClrUsed <= 256) << header.biClrUsed;
    EXPECT_EQ(header.biSizeImage,
              ImageBytes(header.biWidth, header.biHeight, reader.storedBits ? reader.storedBits : depth));
    EXPECT_GE(pages.RegionSize, header.biSizeImage);
    EXPECT_EQ(pages.AllocationBase, bits);
    return {header, PageBuffer::Adopt(bits, header.biSizeImage)};
}

struct Loaded {
    LayerHeader header;  // as the reader filled it
    Dib dib;             // bottom-up, with one or three bytes a pixel
    std::string messages;

    explicit operator bool() const { return static_cast<bool>(dib); }
    Rows Values() const { return RowsOf(dib.Pixels()); }
    Colors FirstColors(size_t count) const { return ColorsOf({header.colors, count}); }
};

inline int PackedShift(int x, int bits) {
    return 8 - bits - x * bits % 8;
}

inline Loaded Load(const Reader& reader, const char* path) {
    MessageLog messages(reader.library);
    const Dib read = ReadChecked(reader, path);
    Loaded loaded{read.header, {}, messages.Take()};
    if (!read)
        return loaded;

    const auto [width, height] = read.Extent();
    const int bits = reader.storedBits ? reader.storedBits : read.header.biBitCount;
    loaded.dib = Dib::Allocate(width, height, std::max(bits, 8));
    std::ranges::copy(read.header.UsedColors(), loaded.dib.header.colors);
    const PixelView target = reader.bottomUp ? loaded.dib.Pixels() : loaded.dib.Pixels().TopDown();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = read.bits.data() + y * RowStride(width, bits);
        for (int i = 0; uint8_t & byte : target.Row(y)) {
            byte = bits < 8 ? row[i * bits / 8] >> PackedShift(i, bits) & (ColorCount(bits) - 1) : row[i];
            ++i;
        }
    }
    return loaded;
}

inline Loaded Load(const Reader& reader, const Bytes& file) {
    WriteBytes("file", file);
    return Load(reader, "file");
}

// A bitmap of one byte a pixel with its rows packed to `depth` bits.
inline Dib Packed(const Dib& dib, int depth) {
    if (depth >= 8)
        return dib.Clone();
    Dib packed = Dib::Allocate(dib.header.biWidth, dib.header.biHeight, depth);
    std::ranges::copy(dib.header.colors, packed.header.colors);
    for (int y = 0; y < dib.header.biHeight; ++y)
        for (int x = 0; x < dib.header.biWidth; ++x)
            packed.bits.data()[y * packed.header.Stride() + x * depth / 8] |= *dib.Pixels().At(x, y)
                                                                              << PackedShift(x, depth);
    return packed;
}

// The header that tells the GIF and PNG writers a depth, though the pixels are one byte each.
inline LayerHeader WithDepth(LayerHeader header, int depth) {
    header.biBitCount = static_cast<WORD>(depth);
    return header;
}

inline Bytes operator+(Bytes front, const Bytes& back) {
    std::ranges::copy(back, std::back_inserter(front));
    return front;
}

inline Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// Sixteen bits each, low byte first.
inline Bytes Words(std::initializer_list<int> values) {
    Bytes bytes;
    for (int value : values)
        bytes = bytes + Bytes{LOBYTE(value), HIBYTE(value)};
    return bytes;
}

inline Bytes Slice(const Bytes& bytes, size_t first, size_t count = SIZE_MAX) {
    const auto rest = std::span(bytes).subspan(std::min(first, bytes.size()));
    return {rest.begin(), rest.begin() + std::min(count, rest.size())};
}

inline Bytes Patched(Bytes bytes, size_t first, const Bytes& patch) {
    for (uint8_t byte : patch)
        bytes.at(first++) = byte;
    return bytes;
}

// The place of the first match, or the size if there is none.
inline size_t Find(const Bytes& bytes, const Bytes& wanted) {
    return std::ranges::search(bytes, wanted).begin() - bytes.begin();
}

class CodecTest : public testing::Test {
    ScratchFolder folder;
};
