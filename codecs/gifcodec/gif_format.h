// The records of a GIF file, laid out as in the file.
#pragma once

#include <cstdint>

enum class GifBlock : uint8_t { Terminator = 0x00, Extension = 0x21, Image = 0x2C, Trailer = 0x3B };

constexpr uint8_t graphicControlLabel = 0xF9;

// In the flags of the screen and of an image. A colour table has 2 << (flags & tableSizeMask) entries.
constexpr uint8_t tableFlag = 0x80, tableSizeMask = 0x07;
constexpr uint8_t interlacedFlag = 0x40;  // images only
constexpr int colorResolutionShift = 4;   // the screen only

constexpr uint8_t transparentFlag = 0x01;

#pragma pack(push, 1)
struct GifScreen {
    uint16_t width, height;
    uint8_t flags, backgroundIndex, aspectRatio;
};

struct GifImage {
    uint16_t left, top, width, height;
    uint8_t flags;
};

struct GraphicControl {
    uint8_t blockSize = 4, flags;
    uint16_t delay;
    uint8_t transparentIndex, terminator;
};
#pragma pack(pop)

// LZW codes. Those below the clear code are pixel values; the end code and then the strings follow it.
constexpr int maxCodeWidth = 12;
constexpr uint32_t codeCount = 1 << maxCodeWidth;
