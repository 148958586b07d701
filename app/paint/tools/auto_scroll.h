// Which way, and how far, the view scrolls while a rubber band is dragged past its edge.
#pragma once

#include <optional>

#include "common/pixels/viewport.h"

// In image pixels, along one axis: half as far as the mouse is from the edge. Nothing while it is inside the view.
// `rulerOffset` is where a view that fills the window's width begins.
std::optional<Point> AutoScrollStep(const Viewport& view, Point mouse, int rulerOffset);
