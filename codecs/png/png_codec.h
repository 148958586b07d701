// png.dll: PNG files, over libpng.
#pragma once

#include "codecs/codec.h"

enum class PngStatus : int32_t { CannotCreate = 0, Written = 1, Failed = 2, OutOfMemory = 4 };

extern "C" {

// The pixels always have 24 bits, also when the header describes the 1, 4 or 8 bits of a palette file.
uint8_t* WINAPI PNGLoad(const char* path, HGLOBAL header);

// Palette pixels come one byte each. `level` is zlib's.
PngStatus WINAPI PNGSave(const char* path, HGLOBAL header, const uint8_t* bits, int level, BOOL interlace);
}
