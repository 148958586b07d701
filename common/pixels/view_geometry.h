// The arithmetic of a view: which scroll bars it needs, where it lies in its window, and which pixels it shows.
#pragma once

#include <vector>

#include "common/pixels/viewport.h"

// The room that scroll bars take from a view: the vertical one's width and the horizontal one's height, or 0 for a bar
// that is not needed. `bars` is that room with both of them.
Size ScrollBarRoom(Size view, Size room, Size bars);

// Lays an image out in `area` of its window. Along each axis it is centred if it fits, and otherwise shown from the
// image point `scroll` on, or from as near to that as fills the area.
Viewport FitViewport(Size image, int zoom, Rect area, Point scroll);

// How far a zoom scrolls along one axis, in image pixels, towards a focus that is counted from the view's edge.
int FocusScroll(int focus, int room, int zoom);

// For each window pixel along one axis of a view, which of the `visible` image pixels it shows.
std::vector<int> ViewSteps(int visible, int zoom);

// The window pixels that can change when an area of the image does.
Rect WindowAreaOf(const Viewport& view, Rect area);

// The grid lines along one axis, in window pixels from the view's edge, where `visible` is the part of the image that
// the view shows. Lines that would touch are thinned out.
std::vector<int> GridLines(int start, int spacing, Span visible, int zoom);
