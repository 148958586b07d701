// Rows and colours as files hold them.
#pragma once

#include <cstring>

#include "common/pixels/layer_header.h"

// A colour in the byte order of most files.
struct Rgb {
    uint8_t red, green, blue;
};

constexpr Rgb ToRgb(RGBQUAD entry) {
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}
constexpr RGBQUAD ToQuad(Rgb color) {
    return {color.blue, color.green, color.red, 0};
}

// The bytes in a row without padding.
constexpr int PackedRowBytes(int width, int bitCount) {
    return static_cast<int>((int64_t{width} * bitCount + 7) / 8);
}

// The rows of a bitmap of any depth as plain bytes, without their padding.
template <typename Byte>
BasicPixelView<Byte> PackedRows(const LayerHeader& header, Byte* bits) {
    return {bits, PackedRowBytes(header.biWidth, header.biBitCount), header.biHeight, 1, header.Stride()};
}

// The rows of a palette bitmap that has one byte a pixel, whatever its bit count says.
inline ConstPixelView IndexRows(const LayerHeader& header, const uint8_t* bits) {
    return {bits, header.biWidth, header.biHeight, 1, static_cast<ptrdiff_t>(RowStride(header.biWidth, 8))};
}

// Copies three-byte pixels with their first and last bytes exchanged. The spans have one length and do not overlap.
void SwapRedAndBlue(std::span<const uint8_t> source, std::span<uint8_t> target);

// Widens a value of 0 to `maximum` to a byte, rounding to the nearest.
constexpr uint8_t ScaleToByte(int value, int maximum) {
    return static_cast<uint8_t>((value * 255 + maximum / 2) / maximum);
}

// Copies a short stretch of bytes in pieces of fixed size, which the compiler turns into moves, where a call of memcpy
// would cost more than the copy. The pieces overlap instead of leaving a tail.
inline void CopyShort(const uint8_t* source, size_t bytes, uint8_t* target) {
    const auto piece = [&](size_t offset, size_t size) { std::memcpy(target + offset, source + offset, size); };
    if (bytes >= 16) {
        for (size_t i = 0; i + 16 < bytes; i += 16)
            piece(i, 16);
        piece(bytes - 16, 16);
    } else if (bytes >= 8) {
        piece(0, 8);
        piece(bytes - 8, 8);
    } else if (bytes >= 4) {
        piece(0, 4);
        piece(bytes - 4, 4);
    } else {
        for (size_t i = 0; i < bytes; ++i)
            target[i] = source[i];
    }
}
