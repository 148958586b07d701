// A device-independent bitmap that owns its pixels. Whatever makes one returns an empty one when it fails.
#pragma once

#include "common/pixels/layer_header.h"
#include "common/pixels/page_buffer.h"

struct Dib {
    LayerHeader header{};
    PageBuffer bits;

    // Zero-filled, with black colours.
    static Dib Allocate(int64_t width, int64_t height, int bitCount);
    // Zero-filled, with the depth and colours of `model`.
    static Dib Like(const LayerHeader& model, Size size);
    // The same for a caller that writes every pixel: only the row padding is zero.
    static Dib ForOverwrite(const LayerHeader& model, Size size);

    Dib Clone() const { return {header, PageBuffer::CopyOf(bits.Bytes())}; }

    explicit operator bool() const { return static_cast<bool>(bits); }
    Size Extent() const { return header.Extent(); }
    PixelView Pixels() { return header.View(bits.data()); }
    ConstPixelView Pixels() const { return header.View(bits.data()); }
};
