// Rotation by any angle.
#pragma once

#include "common/pixels/picture.h"

// A whole turn, in degrees.
constexpr int fullTurn = 360;

// Clockwise, on a canvas that just holds the result. A multiple of 90 degrees loses nothing. Empty when memory is
// short.
Picture RotatePicture(const Picture& source, MaskKind mask, int angle);

// A canvas that the source has not reached anywhere yet.
Picture BlankCanvas(const Picture& source, MaskKind mask, Size size);
