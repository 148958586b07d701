// The outline that follows the mouse while a shape, a selection or a crop rectangle is dragged open.
#pragma once

#include <windows.h>

#include <optional>

#include "app/paint/tools/capture.h"
#include "app/paint/tools/tool_state.h"
#include "common/pixels/geometry.h"

// The band's two corners in image pixels, clamped to the image unless it is round. A circle's are those of its square.
struct Band {
    Point from, to;
};

// ShapeBegin captures the mouse, ShapeMove scrolls the view when the mouse passes its edge, and ShapeEnd erases the
// band and gives the mouse back. It returns nothing when no band was open.
void ShapeBegin(HWND window, Point point, ObjectShape shape);
void ShapeMove(Point point);
std::optional<Band> ShapeEnd(Point point);

// Erases the band, if one is open, and gives the mouse back.
void AbandonShape();

// The frame's timer that scrolls the view while a band is dragged past its edge.
constexpr UINT_PTR autoScrollTimer = 1000;
void OnAutoScrollTimer();
