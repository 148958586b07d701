// The colours that belong to no slot, and which role a picked colour goes to.
#pragma once

#include "app/shell/document/slots.h"

// Pen, brush or transparent.
inline ColorRole paletteRole = penRole;

// The role that the colour map chooses for, which may also be the reserved one.
inline ColorRole colorMapRole = penRole;

// What marks each role's colour.
constexpr char roleLetters[] = "PBTR";

// The brush and transparent colours of the active image can be switched off; the others are always on.
inline bool IsRoleEnabled(ColorRole role) {
    const Slot& slot = ActiveSlot();
    return role == brushRole ? slot.brushEnabled : role != transparentRole || slot.transparentEnabled;
}
inline void ToggleRole(ColorRole role) {
    ActiveSlot().brushEnabled ^= role == brushRole;
    ActiveSlot().transparentEnabled ^= role == transparentRole;
}

inline uint8_t reservedIndex;
inline COLORREF reservedRgb;

// The sixteen colours that every colour box of the editor remembers.
inline COLORREF customColors[16];

// A colour for images of any depth: `rgb` counts on 24-bit images, `index` on the others.
struct ImageColor {
    COLORREF rgb = 0;
    uint8_t index = 0;
};

inline ImageColor RoleColor(ColorRole role) {
    return {ActiveSlot().slotColorRgb[role], ActiveSlot().slotColorIndex[role]};
}

// Sets the part that counts on the active image. What the colours are on images of the other kind stays as it is.
inline void SetImageColors(std::span<ImageColor> colors, ImageColor color) {
    for (ImageColor& each : colors)
        if (ActiveSlot().IsTrueColor())
            each.rgb = color.rgb;
        else
            each.index = color.index;
}
