// Row lengths and buffer sizes, worked out in 64 bits so that no size from outside can overflow them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

// Buffers of 2 GB or more are refused, in the 64-bit build too.
constexpr int64_t maxBufferBytes = INT32_MAX;

// The bytes in a bitmap row, which is padded to a multiple of four.
constexpr int64_t RowStride(int64_t width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

// The bytes in a bitmap; nothing when a side is below 1 or the bitmap is too large for a buffer.
constexpr std::optional<size_t> ImageBytes(int64_t width, int64_t height, int bitCount) {
    if (width < 1 || height < 1 || width > maxBufferBytes || bitCount < 1 || bitCount > 32)
        return std::nullopt;
    const int64_t stride = RowStride(width, bitCount);
    if (height > maxBufferBytes / stride)
        return std::nullopt;
    return static_cast<size_t>(stride * height);
}

// Whether a file could hold the picture that it claims, at the best compression that its format allows. A small picture
// always passes, so that the start of a cut file can be shown; a tiny file cannot ask for gigabytes.
constexpr bool IsBelievable(uint64_t width, uint64_t height, size_t fileBytes, uint32_t bestPixelsPerByte) {
    constexpr uint64_t smallPicture = 4096 * 4096;
    return height == 0 || width <= std::max(smallPicture, uint64_t{fileBytes} * bestPixelsPerByte) / height;
}
