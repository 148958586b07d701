// What reading an image file yields.
#pragma once

#include "common/pixels/dib.h"

// A file's pixels as the editor holds them: bottom-up, one byte each or three.
struct LoadedImage {
    Dib dib;        // empty after a failure
    int depth = 0;  // 1, 4, 8 or 24
    int gifTransparent = -1;
    UINT error = 0;  // after a failure of the BMP reader, the text for ErrorBoxById
};
