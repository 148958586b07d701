// The outline that follows the mouse while a shape, a selection or a crop rectangle is dragged open.
#pragma once

#include <windows.h>

#include <optional>

#include "app/paint/tools/tool_state.h"
#include "common/pixels/geometry.h"

// The band's two corners; a circle's are those of its square.
struct Band {
    Point from, to;              // in image pixels, from the top-left corner; clamped to the image unless it is round
    Point windowFrom, windowTo;  // as last drawn
};

// ShapeBegin captures the mouse, ShapeMove scrolls the view when the mouse passes its edge, and ShapeEnd erases the
// band and gives the mouse back. It returns nothing when no band was open.
void ShapeBegin(HWND window, Point point, ObjectShape shape);
void ShapeMove(Point point);
std::optional<Band> ShapeEnd(Point point);

// Takes the mouse, and the window's context with a pen that inverts: what is drawn twice is gone again.
inline HDC captureDC;
void BeginCaptureDC(HWND window);
void EndCaptureDC();

// A line on captureDC with both ends clamped into the active image's view.
void DrawClippedLine(Point from, Point to);
