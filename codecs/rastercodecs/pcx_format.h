// The header and the run-length coding of a ZSoft PCX file.
#pragma once

#include <array>

#include "codecs/rows.h"

constexpr uint8_t pcxManufacturer = 10, pcxRunLengthEncoding = 1;

struct PcxHeader {
    uint8_t manufacturer, version, encoding;
    uint8_t bitsPerPlane;
    uint16_t xMin, yMin, xMax, yMax;  // all inside the picture
    uint16_t xResolution, yResolution;
    std::array<Rgb, 16> colors;
    uint8_t reserved, planes;
    uint16_t bytesPerLine;  // of each plane
    uint16_t paletteKind;
    uint8_t filler[58];
};
static_assert(sizeof(PcxHeader) == 128);

// Follows the pixels of a 256-colour file.
constexpr uint8_t pcxPaletteSignature = 12;
struct PcxPalette {
    uint8_t signature;
    std::array<Rgb, 256> colors;
};

// A byte with both flag bits holds a count for the byte after it; any other stands for itself.
constexpr uint8_t pcxRunFlags = 0xC0;
constexpr size_t pcxMaxRun = 63;
