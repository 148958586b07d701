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
