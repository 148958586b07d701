// A 24-bit pixel as it lies in memory, and its conversions to and from the platform's colour types.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

struct Bgr {
    uint8_t blue, green, red;

    friend constexpr bool operator==(Bgr, Bgr) = default;
};
static_assert(sizeof(Bgr) == 3);

constexpr Bgr ToBgr(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color)};
}
constexpr Bgr ToBgr(RGBQUAD entry) {
    return {entry.rgbBlue, entry.rgbGreen, entry.rgbRed};
}
constexpr COLORREF ToColorRef(Bgr color) {
    return RGB(color.red, color.green, color.blue);
}
constexpr COLORREF ToColorRef(RGBQUAD entry) {
    return ToColorRef(ToBgr(entry));
}
constexpr RGBQUAD ToQuad(Bgr color) {
    return {color.blue, color.green, color.red, 0};
}
constexpr RGBQUAD ToQuad(COLORREF color) {
    return ToQuad(ToBgr(color));
}
constexpr Bgr Gray(uint8_t level) {
    return {level, level, level};
}

constexpr uint8_t ClampToByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}
