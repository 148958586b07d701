// What every export does with the header that it is given: checks it, views its pixels and rewrites its colours.
#pragma once

#include <cstdlib>

#include "common/pixels/dib.h"
#include "common/win/header_block.h"
#include "libs/dibkit/dibkit.h"

constexpr size_t maxColors = 256;

// The sizes that a palette file or resource may have.
constexpr bool IsPaletteSize(int64_t count) {
    return count == 2 || count == 16 || count == 256;
}

// Only the low half of the field counts.
inline size_t TableLength(const BITMAPINFOHEADER& header) {
    return LOWORD(header.biClrUsed);
}

// Whether the header describes pixels of this depth that fit into a buffer, and no more colours than a table holds.
inline bool IsSound(const BITMAPINFOHEADER* header, int bitCount) {
    return header && ImageBytes(header->biWidth, header->biHeight, bitCount) && TableLength(*header) <= maxColors;
}

// The rows of `bits` at three bytes a pixel for a depth of 24, and at one byte for any other. An empty view when
// either pointer is null or the header is not sound.
template <typename Byte>
BasicPixelView<Byte> CheckedView(const BITMAPINFOHEADER* header, Byte* bits, int depth) {
    const int bitCount = depth == 24 ? 24 : 8;
    if (!bits || !IsSound(header, bitCount))
        return {};
    const auto stride = static_cast<ptrdiff_t>(RowStride(header->biWidth, bitCount));
    return {bits, header->biWidth, header->biHeight, bitCount / 8, stride};
}

// At the header's own depth.
template <typename Byte>
BasicPixelView<Byte> CheckedView(const BITMAPINFOHEADER* header, Byte* bits) {
    return CheckedView(header, bits, header ? header->biBitCount : 0);
}

// The most by which two colours differ in one channel.
inline int ChannelDistance(RGBQUAD a, RGBQUAD b) {
    return std::max(
        {std::abs(a.rgbRed - b.rgbRed), std::abs(a.rgbGreen - b.rgbGreen), std::abs(a.rgbBlue - b.rgbBlue)});
}

// Overwrites the start of the colour table. The fourth byte of each entry stays.
inline void StoreColors(LayerHeader& header, std::span<const RGBQUAD> colors) {
    for (size_t i = 0; i < colors.size(); ++i) {
        const BYTE reserved = header.colors[i].rgbReserved;
        header.colors[i] = colors[i];
        header.colors[i].rgbReserved = reserved;
    }
}

// Makes the header describe `result`, except for its colours, and hands its pixels over to the caller.
inline uint8_t* HandOver(Dib result, LayerHeader& header) {
    header.biWidth = result.header.biWidth;
    header.biHeight = result.header.biHeight;
    header.biBitCount = result.header.biBitCount;
    header.biSizeImage = result.header.biSizeImage;
    header.biClrUsed = result.header.biClrUsed;
    return result.bits.Detach();
}
