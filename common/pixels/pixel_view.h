// Windows onto rows of pixels that something else owns. A pixel is one byte (a palette index or a mask value) or
// three (blue, green, red). Rows count in buffer order, so row 0 of a bitmap is its bottom row; TopDown() gives the
// same pixels in the coordinates that the user sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "common/pixels/color.h"
#include "common/pixels/geometry.h"

template <typename Byte>
struct BasicPixelView {
    Byte* data = nullptr;
    int width = 0, height = 0;
    int bytesPerPixel = 1;
    ptrdiff_t stride = 0;  // from one row to the next, in bytes; negative in a flipped view

    explicit operator bool() const { return data != nullptr; }
    operator BasicPixelView<const Byte>() const requires(!std::is_const_v<Byte>) {
        return {data, width, height, bytesPerPixel, stride};
    }

    Size Extent() const { return {width, height}; }
    Rect Bounds() const { return {0, 0, width, height}; }

    Byte* At(int x, int y) const { return data + y * stride + x * bytesPerPixel; }
    std::span<Byte> Row(int y) const { return Row(y, {0, width}); }
    std::span<Byte> Row(int y, Span run) const {
        return {At(run.begin, y), static_cast<size_t>(run.Length() * bytesPerPixel)};
    }

    // A row as whole pixels: Pixel is Bgr or uint8_t, as bytesPerPixel says.
    template <typename Pixel>
    auto RowOf(int y) const {
        using Element = std::conditional_t<std::is_const_v<Byte>, const Pixel, Pixel>;
        return std::span<Element>(reinterpret_cast<Element*>(At(0, y)), static_cast<size_t>(width));
    }

    // The area must lie inside the view.
    BasicPixelView Part(Rect area) const {
        return {At(area.x, area.y), area.width, area.height, bytesPerPixel, stride};
    }
    BasicPixelView TopDown() const { return {At(0, height - 1), width, height, bytesPerPixel, -stride}; }
};

using PixelView = BasicPixelView<uint8_t>;
using ConstPixelView = BasicPixelView<const uint8_t>;

// One byte a pixel; 0 is a pixel to work on, anything else one to leave alone. A mask is written as a PixelView.
using MaskView = ConstPixelView;

// Calls `work` with a value of the view's pixel type, so that one generic loop serves both depths:
//     WithPixelType(view, [&]<typename Pixel>(Pixel) { ... view.RowOf<Pixel>(y) ... });
template <typename Work>
decltype(auto) WithPixelType(ConstPixelView view, Work&& work) {
    return view.bytesPerPixel == 3 ? work(Bgr{}) : work(uint8_t{});
}

// The views have one size and depth, and do not overlap.
void CopyPixels(ConstPixelView source, PixelView target);
bool SamePixels(ConstPixelView a, ConstPixelView b);

// A one-byte view takes the first byte of the colour.
void FillPixels(PixelView target, Bgr color);
void FillRow(std::span<Bgr> row, Bgr color);

// The ends of the run of `color` in a row: the first pixel from `from` on that has another colour, or the row's length;
// and the lowest column from which every pixel before `to` has the colour.
int ColorRunEnd(std::span<const Bgr> row, int from, Bgr color);
int ColorRunEnd(std::span<const uint8_t> row, int from, uint8_t color);
int ColorRunBegin(std::span<const Bgr> row, int to, Bgr color);
int ColorRunBegin(std::span<const uint8_t> row, int to, uint8_t color);
void FillBytes(PixelView target, uint8_t value);
// Zeros become ones, and all else zeros.
void InvertMask(PixelView mask);
