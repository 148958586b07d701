// How all image windows show their images. Everything here is saved in the settings file.
#pragma once

#include <windows.h>

#include <cstdint>

enum class GridMode : uint8_t { Both, Horizontal, Vertical };

// In image pixels.
struct GridSettings {
    int gridSpacingX = 50, gridSpacingY = 50;  // at least 1
    int gridStartX = 0, gridStartY = 24;
    GridMode gridMode = GridMode::Vertical;
    bool gridTie = true;
    COLORREF gridColor = RGB(6, 0, 0);
};

inline GridSettings gridSettings;
inline bool gridShown = false;
inline bool rulersShown = true;
inline bool fitWindowToZoom = false;

constexpr int rulerSize = 16;

// The window pixels that the rulers take at the top and at the left.
inline int rulerOffset() {
    return rulersShown ? rulerSize : 0;
}
