// The mouse in an image window, routed to the current tool. Points are in window pixels.
#pragma once

#include <windows.h>

#include "app/paint/tools/rubber_band.h"

enum class MouseEvent { LeftDown = 1, Move, LeftUp, RightDown };

// Move and LeftUp are sent only while mouseCaptured; otherwise the mouse hovers.
void ToolMouseEvent(HWND window, Point point, MouseEvent event);
void HoverImageWindow(Point point);

// The cursor to show over the active image: the current tool's, or a sizing one on a selection or crop rectangle.
HCURSOR CurrentToolCursor();

// Ends whatever the mouse is doing, as when the capture is lost or a command intervenes: a stroke is recorded, a band
// or an outline is abandoned.
void EndToolCapture();
