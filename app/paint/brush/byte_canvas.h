// A bitmap of one byte a pixel for the system to draw ellipses and letters on. It starts out as zeros, and the grey
// (v, v, v) is stored as the byte v.
#pragma once

#include "common/pixels/pixel_view.h"
#include "common/win/guards.h"

class ByteCanvas {
public:
    // Empty when memory is short.
    explicit ByteCanvas(Size size);
    explicit operator bool() const { return static_cast<bool>(section); }

    // The box counts from the top-left corner and may reach beyond the canvas. The outline is one pixel wide.
    void DrawOval(Rect box, uint8_t outline, uint8_t inside);

    HBITMAP Bitmap() const { return section.get(); }
    // Bottom-up, and with all that has been drawn so far.
    PixelView Pixels();

private:
    GdiObject<HBITMAP> section;
    PixelView pixels;
};
