/*
 * Halves a picture's size until it fits the cell, stretches it into the middle of a grey face and
 * draws two bevels: a sunken one around the picture, a raised one around the cell. A cell that
 * cannot be allocated comes back empty.
 */
#include "app/shell/browser/thumbnail.h"

#include "common/pixels/stepping.h"

namespace {

constexpr Bgr face = Gray(190), shadow = Gray(128), highlight = Gray(255);

// A frame would leave little of a picture that is smaller than this both ways.
constexpr int shortestFramedSide = 10;

// Keeps a thin picture visible: 400 x 6 in a cell of 100 x 100 becomes 200 x 3, then 100 x 3, with
// a thumbScale of 3.
int Halved(int side) {
    constexpr int longestKept = 4;
    return side > longestKept ? side / 2 : side;
}

// Over the outermost pixels of a bottom-up view.
void DrawFrame(PixelView area, Bgr topLeft, Bgr bottomRight) {
    FillPixels(area.Part({0, 0, 1, area.height}), topLeft);
    FillPixels(area.Part({0, area.height - 1, area.width, 1}), topLeft);
    FillPixels(area.Part({area.width - 1, 0, 1, area.height}), bottomRight);
    FillPixels(area.Part({0, 0, area.width, 1}), bottomRight);
}

}  // namespace

Thumbnail ScaleToThumbnail(ConstPixelView picture, Size cell) {
    Thumbnail thumbnail{Dib::Allocate(cell.width, cell.height, 24)};
    if (!thumbnail.cell)
        return {};
    Size size = picture.Extent();
    for (; size.width > cell.width || size.height > cell.height; ++thumbnail.thumbScale)
        size = {Halved(size.width), Halved(size.height)};

    const PixelView pixels = thumbnail.cell.Pixels();
    const PixelView middle =
        pixels.Part(Rect::At({(cell.width - size.width) / 2, (cell.height - size.height) / 2}, size));
    FillPixels(pixels, face);
    if (picture)
        StretchPixels(picture, middle);
    if (std::max(picture.width, picture.height) >= shortestFramedSide)
        DrawFrame(middle, shadow, highlight);
    // Comes last, so it covers the inner frame where the picture reaches the cell's edge.
    DrawFrame(pixels, highlight, shadow);
    return thumbnail;
}
