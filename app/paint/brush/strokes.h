// Turns points and segments into stamps of the brush, or into the dabs of the airbrush. Points count from the top-left
// corner and may lie outside the target.
#pragma once

#include <vector>

#include "app/paint/brush/paint_context.h"

// The pixels of a segment with both its ends, from left to right; an upright one runs from `to` to `from`.
std::vector<Point> WalkSegment(Point from, Point to);

// The point of the tip that is its middle.
inline Point TipCenter(ConstPixelView tip) {
    return {tip.width / 2, tip.height / 2};
}

// Each position counts towards the brush's step, and only those that complete one are painted.

void StampBrushAt(PaintContext& context, Point center);

// `anchor` is the point of the tip that runs along the segment.
void StrokeBrushLine(PaintContext& context, Point from, Point to, Point anchor);

// The dabs are placed with rand(), more of them at a higher opacity. `texture` is top-down and may be empty; it tiles
// the target and lets dabs through where it is 1.
void SprayAirBrushLine(PaintContext& context, Point from, Point to, int opacity, ConstPixelView texture);
