// Paints the image of a view, scaled to its zoom, with the grid over it.
#pragma once

#include "app/shell/document/slots.h"

// The part of its window that a slot's image covers. That is viewRect, unless the image has shrunk since its layout.
Rect ShownRect(const Viewport& view);

// Paints as much of the image as lies in `area`, in window pixels. A pixel is the same whatever area it is painted in.
void PaintViewPixels(HDC dc, Slot& slot, Rect area);
