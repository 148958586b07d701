// The colours that belong to no slot, and which role a picked colour goes to.
#pragma once

#include "app/shell/document/slots.h"

// Pen, brush or transparent.
inline ColorRole paletteRole = penRole;

inline uint8_t reservedIndex;
inline COLORREF reservedRgb;

// The sixteen colours that every colour box of the editor remembers.
inline COLORREF customColors[16];

// A colour for images of any depth: `rgb` counts on 24-bit images, `index` on the others.
struct ImageColor {
    COLORREF rgb = 0;
    uint8_t index = 0;
};
