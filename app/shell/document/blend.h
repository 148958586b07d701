// Blends layers into one picture: for the display, under a brush stroke, and for Merge All.
#pragma once

#include <span>

#include "common/pixels/pixel_view.h"

// How a layer's masked pixels look while masks are shown. Inverted applies to the main layer; an upper layer in that
// mode lets the layers below show through.
enum class MaskMode : uint8_t { Colored = 0, Inverted = 1 };

// What a layer brings to the blend besides its pixels.
struct LayerLook {
    int layerPercent = 0;  // an upper layer's weight; on the main layer, the weight of layerBackColor
    MaskMode maskMode = MaskMode::Inverted;
    Bgr layerBackColor{}, maskColor{};
};

struct BlendSource {
    ConstPixelView pixels;
    MaskView mask;
    LayerLook look;
};

// What becomes of the pixels that the main layer masks. No upper layer ever covers them.
enum class MaskedPixels { Marked, Unmarked, Untouched };

// The first source is the main layer, and may be the target itself. All have the target's size and depth. Palette
// pixels, whose highest index is `highestValue`, have no upper layers and no tint.
void BlendLayers(std::span<const BlendSource> layers, MaskedPixels masked, uint8_t highestValue, PixelView target);
