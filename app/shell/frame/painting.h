// Plain shapes and labels in a colour of their own. Each leaves the context as it found it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/pixels/geometry.h"

void FillArea(HDC dc, Rect area, HBRUSH brush);
void FillArea(HDC dc, Rect area, COLORREF color);
// The outermost pixels of the area.
void OutlineArea(HDC dc, Rect area, COLORREF color);
// On a transparent background, with its top-left corner at the point.
void DrawLabel(HDC dc, Point at, const std::string& text, HFONT font, COLORREF color);

// Inverts the outermost pixels of the area, so what is drawn twice is gone again.
void InvertFrame(HDC dc, Rect area);

// Narrows the context's clipping, until a SavedDC puts it back.
inline void ClipTo(HDC dc, Rect area) {
    IntersectClipRect(dc, area.x, area.y, area.Right(), area.Bottom());
}

// The colour as the palette that is selected has it, where the screen has a palette.
constexpr COLORREF PaletteRelative(COLORREF color) {
    return color | PALETTERGB(0, 0, 0);
}

// Lets `draw` paint all of `area` out of sight, in the coordinates of `dc`, and then shows it in one piece.
void PaintBuffered(HDC dc, Rect area, const std::function<void(HDC)>& draw);
