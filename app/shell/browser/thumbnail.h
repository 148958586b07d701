// A picture made small, and framed in a cell of the browser's list.
#pragma once

#include "common/pixels/dib.h"

struct Thumbnail {
    Dib cell;            // of 24 bits; empty when memory is short
    int thumbScale = 1;  // one more than the times that the picture was halved
};

// The picture has 24 bits; an empty view gives a bare cell. Each side of the cell is 10 pixels or more.
Thumbnail ScaleToThumbnail(ConstPixelView picture, Size cell);
