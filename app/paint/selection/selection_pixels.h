// The pixel work of the floating selection. The views that a function takes have one size and run the same way up.
#pragma once

#include <optional>

#include "common/pixels/picture.h"

// The values of a selection's mask.
constexpr uint8_t insideSelection = 0, outsideSelection = 1;

// These two leave alone what either mask has set.
void CopyUnmasked(ConstPixelView source, PixelView target, MaskView first, MaskView second);
void FillUnmasked(PixelView target, Bgr color, MaskView first, MaskView second);

// Puts whatever `source` has set outside the selection whose mask is `target`.
void AddMask(MaskView source, PixelView target);

struct SelectionLook {
    std::optional<Bgr> transparent;  // pixels of this colour, or with its first byte as their index, are not drawn
    int fadeLevel = 0;               // for 24 bits: this share of 255 of the display is added to each pixel
    uint8_t highestIndex = 255;      // for a palette image
};

// Draws the inside pixels into both the layer and the display buffer, except where `protection` is set.
void DrawSelectionPixels(ConstPixelView pixels, MaskView mask, const SelectionLook& look, PixelView layer,
                         PixelView display, MaskView protection);

// Takes level / 255 off every byte.
void DarkenPixels(ConstPixelView source, PixelView target, int level);

// The smallest rectangle around the zeros of a mask; empty when it has none.
Rect UnmaskedBounds(MaskView mask);

// Scales pixels and mask by DecimalSteps. Empty when memory is short.
Picture StretchSelection(const Picture& source, Size size);
