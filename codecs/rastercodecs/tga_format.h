// The header and the packets of a Truevision TGA file.
#pragma once

#include <cstdint>

enum class TgaType : uint8_t {
    Mapped = 1,
    TrueColor = 2,
    Gray = 3,
    PackedMapped = 9,
    PackedTrueColor = 10,
    PackedGray = 11,
};

#pragma pack(push, 1)
struct TgaHeader {
    uint8_t idLength, mapType;
    TgaType type;
    uint16_t mapOrigin, mapLength;
    uint8_t mapEntryBits;
    uint16_t left, bottom, width, height;
    uint8_t pixelBits, descriptor;
};
#pragma pack(pop)
static_assert(sizeof(TgaHeader) == 18);

// A packet begins with its pixel count less one. With the flag, one pixel follows and is repeated.
constexpr uint8_t tgaRunFlag = 0x80;
constexpr size_t tgaMaxPacket = 128;
