// The outline of a MultiLine or Points selection: a closed chain of image pixels, counted from the top-left corner.
#pragma once

#include <span>
#include <vector>

#include "common/pixels/picture.h"

// Appends the pixels of a segment, each clamped into an image of this size.
void AddLinePoints(Point from, Point to, std::vector<Point>& outline, Size image);

Rect OutlineBounds(std::span<const Point> outline);

// A picture needs this width and height to hold an outline.
constexpr int smallestOutlineSide = 3;

// Masks what lies outside the outline in a zero-filled picture that covers its bounds, and gives those pixels the
// value 1. False when memory is short.
[[nodiscard]] bool MaskOutsideOutline(std::span<const Point> outline, Picture& picture);
