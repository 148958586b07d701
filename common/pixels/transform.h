// Flips and quarter turns. Each result is empty when memory is short.
#pragma once

#include "common/pixels/picture.h"
#include "common/pixels/progress.h"

enum class Transform {
    Flip,         // top to bottom
    Mirror,       // left to right
    QuarterTurn,  // counter-clockwise
};

Dib TransformDib(const Dib& source, Transform transform, Progress progress = {});
Picture TransformPicture(const Picture& source, Transform transform, Progress progress = {});

// The flip in place, which needs no memory.
void FlipPixels(PixelView pixels);
