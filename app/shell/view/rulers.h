// The rulers along the top and the left edge of an image window, and the marks in them that follow the mouse.
#pragma once

#include <windows.h>

#include "common/pixels/viewport.h"

// Paints as much of the rulers as lies in `area`, with the marks if they are in this window.
void PaintRulers(HWND window, HDC dc, const Viewport& view, Rect area);

// Only one window has marks at a time. The point is in its pixels.
void TrackRulerCursor(HWND window, Point point);
void EraseRulerMarks();
