// Bitmaps as they lie on the clipboard. Any program may have put them there, so nothing in them is taken on trust.
#pragma once

#include <span>

#include "common/pixels/dib.h"
#include "common/win/guards.h"

struct PastedImage {
    Dib dib;         // bottom-up, one byte a pixel or three; empty after a failure
    int depth = 0;   // 1, 4, 8 or 24
    UINT error = 0;  // after a failure, the number of the message
};

// The contents of a CF_DIB block.
PastedImage ReadPackedDib(std::span<const uint8_t> block);

// A CF_BITMAP, which must have pixel memory, with its CF_PALETTE or null.
PastedImage ReadDibSection(HBITMAP bitmap, HPALETTE palette);

// A CF_DIB block of this depth; null when memory is short.
GlobalBlock MakeClipboardBitmap(const Dib& dib, int depth);
