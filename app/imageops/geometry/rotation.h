// Rotation by any angle.
#pragma once

#include "app/imageops/geometry/deform.h"

// Clockwise, on a canvas that just holds the result. A multiple of 90 degrees loses nothing. Empty when memory is
// short.
Picture RotatePicture(const Picture& source, MaskKind mask, int angle);

// A canvas that the source has not reached anywhere yet.
Picture BlankCanvas(const Picture& source, MaskKind mask, Size size);
