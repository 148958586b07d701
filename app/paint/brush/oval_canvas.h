// Ellipses as the system draws them, in a buffer of one byte a pixel that starts out as zeros.
#pragma once

#include "common/pixels/pixel_view.h"
#include "common/win/guards.h"

class OvalCanvas {
public:
    // Empty when memory is short.
    explicit OvalCanvas(Size size);
    explicit operator bool() const { return static_cast<bool>(section); }

    // The box counts from the top-left corner and may reach beyond the canvas. The outline is one pixel wide.
    void Draw(Rect box, uint8_t outline, uint8_t inside);

    // Bottom-up, like a bitmap.
    ConstPixelView Pixels() const { return pixels; }

private:
    GdiObject<HBITMAP> section;
    ConstPixelView pixels;
};
