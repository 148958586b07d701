// Holding the mouse for an image window, and drawing on that window in a way that can be taken back.
#pragma once

#include <windows.h>

#include "common/pixels/geometry.h"

// From the start of a stroke, rubber band or drag to its end.
inline bool mouseCaptured = false;

// Takes the mouse, and the window's context with a pen that inverts: what is drawn twice is gone again.
inline HDC captureDC;
void BeginCaptureDC(HWND window);
void EndCaptureDC();

// A line on captureDC with both ends clamped into the active image's view.
void DrawClippedLine(Point from, Point to);
