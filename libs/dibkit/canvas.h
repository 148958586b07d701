// Pixels together with the mask that either protects them from paint or records where it went.
#pragma once

#include <optional>

#include "common/pixels/pixel_view.h"

// Here a colour for one-byte pixels is a Bgr whose first byte is the index.
template <typename Pixel>
constexpr Pixel PixelOf(Bgr color) {
    if constexpr (std::is_same_v<Pixel, Bgr>)
        return color;
    else
        return color.blue;
}

// A mask without row padding; an empty view for null.
inline PixelView LayerMaskOf(ConstPixelView pixels, uint8_t* mask) {
    return {mask, pixels.width, pixels.height, 1, pixels.width};
}

struct Canvas {
    PixelView pixels;
    PixelView mask;               // may be empty
    std::optional<uint8_t> mark;  // what a painted pixel's mask byte becomes; without it the mask protects

    static Canvas OfLayer(PixelView pixels, uint8_t* mask, bool marked) {
        return {pixels, LayerMaskOf(pixels, mask), marked ? std::optional<uint8_t>(1) : std::nullopt};
    }

    bool Protects(int x, int y) const { return mask && !mark && *mask.At(x, y); }

    template <typename Pixel>
    void Paint(int x, int y, Pixel color) const {
        if (Protects(x, y))
            return;
        pixels.RowOf<Pixel>(y)[x] = color;
        if (mask && mark)
            *mask.At(x, y) = *mark;
    }

    // The same for a run of pixels.
    void Paint(int y, Span run, Bgr color) const;
};
