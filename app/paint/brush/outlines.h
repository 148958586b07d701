// The outlines of frames and ellipses, painted with a brush. Boxes count from the target's top-left corner and may
// reach beyond it.
#pragma once

#include <optional>

#include "app/paint/brush/paint_context.h"

enum FrameSide { leftSide, rightSide, topSide, bottomSide, frameSideCount };

// A band as wide as the tip along the inside of one side of the box, mitred at both ends. The tip's top or left edge
// lies on the outside of the band, and its pattern repeats along it.
void PaintFrameBand(PaintContext& context, Rect box, FrameSide side);

struct EllipseFill {
    PixelView pixels;     // top-down and of the target's size
    MaskView protection;  // may be empty
    Bgr color;
};

// Fills the inside of the ellipse that fits the box, if asked to, and then stamps its outline. False, with nothing
// painted, when memory is short.
[[nodiscard]] bool PaintEllipse(PaintContext& context, Rect box, const std::optional<EllipseFill>& fill);

// Sets the bytes of a mask to 0 inside the ellipse that fits it and to 1 outside. False when memory is short.
[[nodiscard]] bool MaskEllipse(PixelView mask);
