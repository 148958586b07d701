// A line, one pixel wide, along the border between the transparent pixels and the others.
#pragma once

#include "libs/dibkit/canvas.h"

// Paints the transparent pixels next to an opaque one. Pixels on the image's edge get no line around them.
void DrawOutline(const Canvas& canvas, Bgr transparent, Bgr color);

// For 24 bits: paints the opaque pixels next to a transparent one, and the transparent ones on the image's edge.
// Here one channel in common with `transparent` makes a pixel transparent.
void DrawInnerOutline(const Canvas& canvas, Bgr transparent, Bgr color);
