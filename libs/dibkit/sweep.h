// Bands of colour that run from one colour to another, line by line from an edge of the image.
#pragma once

#include "libs/dibkit/canvas.h"
#include "libs/dibkit/dibkit.h"

// One step adds the increment to each channel that does not pass `to` by it. The two ends differ, and change places
// when no channel would rise.
struct Gradient {
    Bgr from, to, increment;
};

struct Sweep {
    Gradient gradient;
    SweepSide side;
    SweepArea area;
    Bgr transparent;
};

void DrawSweep(const Canvas& canvas, const Sweep& sweep, Progress progress);
