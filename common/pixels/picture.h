// A bitmap of 8 or 24 bits a pixel together with its mask: a layer, an undo snapshot or the floating selection.
// An operation that changes a size builds a new Picture and moves it in, so header, pixels and mask always agree.
#pragma once

#include "common/pixels/dib.h"

// What a picture's mask is: a layer's, or the outside of a floating selection.
enum class MaskKind { Layer, Selection };

struct Picture {
    Dib dib;
    PageBuffer mask;  // one byte a pixel, bottom-up like the pixels, without row padding

    // The bitmap with a mask of zeros. Empty if the bitmap is, or if memory is short.
    static Picture From(Dib dib);
    // Zero-filled pixels and mask, with the depth and colours of `model`.
    static Picture Like(const LayerHeader& model, Size size) { return From(Dib::Like(model, size)); }
    // The same for a caller that writes every pixel and mask byte.
    static Picture ForOverwrite(const LayerHeader& model, Size size);

    Picture Clone() const;

    explicit operator bool() const { return static_cast<bool>(dib); }
    Size Extent() const { return dib.Extent(); }
    PixelView Pixels() { return dib.Pixels(); }
    ConstPixelView Pixels() const { return dib.Pixels(); }
    PixelView Mask() { return {mask.data(), Extent().width, Extent().height, 1, Extent().width}; }
    MaskView Mask() const { return {mask.data(), Extent().width, Extent().height, 1, Extent().width}; }
};

// A copy of `source` on a canvas of another size, with its top-left corner at `place` (counted from the canvas's
// top-left corner, and negative to crop). What it does not cover gets `fill`, as FillPixels writes it, and `maskFill`.
Picture PlaceOnCanvas(const Picture& source, Size canvas, Point place, Bgr fill = {}, uint8_t maskFill = 0);

// The part of `source` inside `area`, whose rows are counted from the top.
inline Picture CropPicture(const Picture& source, Rect area) {
    return PlaceOnCanvas(source, area.Extent(), Point{} - area.Origin());
}
