// How pictures enter and leave a codec library.
#pragma once

#include <optional>

#include "common/pixels/dib.h"

// Ends a reader: describes the bitmap in the caller's block and gives its pixels away. Null, with the block left as it
// was, for an empty bitmap or a block that does not lock.
uint8_t* HandOver(Dib dib, HGLOBAL header);

// Starts a writer: a copy of the caller's header. Nothing unless it locks, describes a bitmap and has pixels.
std::optional<LayerHeader> SourceHeader(HGLOBAL header, const uint8_t* bits);

constexpr bool IsPaletteDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8;
}
constexpr bool IsFileDepth(int bitCount) {
    return IsPaletteDepth(bitCount) || bitCount == 24;
}

// Whether a file could hold the picture that it claims, at the best compression that its format allows. A small picture
// always passes, so that the start of a cut file can be shown; a tiny file cannot ask for gigabytes.
constexpr bool IsBelievable(uint32_t width, uint32_t height, size_t fileBytes, uint32_t bestPixelsPerByte) {
    constexpr uint64_t smallPicture = 4096 * 4096;
    return uint64_t{width} * height <= std::max(smallPicture, uint64_t{fileBytes} * bestPixelsPerByte);
}
