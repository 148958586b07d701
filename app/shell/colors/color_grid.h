// A palette shown as rows of square cells, in the client pixels of a dialog.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "common/pixels/geometry.h"

struct ColorGrid {
    Point origin;  // of the first cell's corner
    int cellSize;
    int pitch;  // from one cell to the next, both ways
    int columns;
    int inset = 0;  // from a cell's corner to its square

    constexpr Point Corner(int index) const { return origin + Point{index % columns * pitch, index / columns * pitch}; }
    constexpr Rect Cell(int index) const { return Rect::At(Corner(index) + Point{inset, inset}, {cellSize, cellSize}); }

    // One of the first `count` cells; the gaps to the right of a cell and below it count as its own.
    constexpr std::optional<int> CellAt(Point point, int count) const {
        const auto [x, y] = point - origin;
        const int index = y / pitch * columns + x / pitch;
        return x >= 0 && y >= 0 && x < columns * pitch && index < count ? std::optional(index) : std::nullopt;
    }
};

// Outlines the cells in the dark shadow colour, or in the highlight colour where `counts` has pixels for them.
void DrawColorCells(HDC dc, const ColorGrid& grid, std::span<const RGBQUAD> colors, std::span<const int> counts = {});

// Whether a letter on this colour must be dark. Red and green count as light above `limit`, blue only when nearly full.
constexpr bool IsLight(RGBQUAD color, int limit) {
    constexpr int blueLimit = 240;
    return color.rgbRed > limit || color.rgbGreen > limit || color.rgbBlue > blueLimit;
}

// In a colour that can be read on the cell's own.
void DrawCellLetter(HDC dc, Point place, RGBQUAD color, char letter);
