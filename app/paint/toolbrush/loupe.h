// The arithmetic of the Eye tab's loupe. Image points are x and the distance from the image's bottom edge; a point
// stands for the pixel to the right of it and below it.
#pragma once

#include "common/pixels/geometry.h"

constexpr int loupeSide = 180, largestEyeZoom = 16;

// A locked loupe stays on its centre for as long as the point can be seen from there.
Point LockedCentre(Point centre, Point point, int zoom);

struct LoupeView {
    Rect source;   // in the image, in buffer rows
    Rect picture;  // what that becomes in the loupe, which it may overhang
    Rect marker;   // the point's pixel in the loupe
};

// Near the image's far edges the source moves back to fill the loupe, but not to before the view's scroll position.
LoupeView LayOutLoupe(Size image, Point scroll, Point centre, Point point, int zoom);
