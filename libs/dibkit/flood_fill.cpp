// Fills the region around a seed pixel, in the image or in its mask.

#include "libs/dibkit/bitmap.h"
#include "libs/dibkit/canvas.h"
#include "libs/dibkit/region.h"

namespace {

// The seed in buffer rows; nothing when it lies outside the image, as it does for an empty view.
std::optional<Point> LocateSeed(ConstPixelView pixels, DWORD x, DWORD y) {
    if (x >= static_cast<DWORD>(pixels.width) || y >= static_cast<DWORD>(pixels.height))
        return std::nullopt;
    return Point{static_cast<int>(x), pixels.height - 1 - static_cast<int>(y)};
}

bool HasColor(ConstPixelView pixels, Point place, Bgr color) {
    return WithPixelType(
        pixels, [&]<typename Pixel>(Pixel) { return pixels.RowOf<Pixel>(place.y)[place.x] == PixelOf<Pixel>(color); });
}

// The region is found in `pixels` and painted on the canvas, whose mask does not stop the search.
FillResult Fill(ConstPixelView pixels, Point seed, FillStyle style, const Canvas& canvas, Bgr color) {
    if (canvas.Protects(seed.x, seed.y) || HasColor(canvas.pixels, seed, color))
        return FillResult::Nothing;
    Region region = FindRegion(pixels, seed, style);
    if (!region)
        return FillResult::OutOfMemory;
    region.ForEachRun([&](int y, Span run) { canvas.Paint(y, run, color); });
    return FillResult::Filled;
}

}  // namespace

FillResult WINAPI FillCurImage(HGLOBAL block, uint8_t* bits, uint8_t* mask, DWORD x, DWORD y, DWORD index,
                               COLORREF color, FillStyle style, BOOL mark) {
    const PixelView pixels = CheckedView(LockedHeader(block).get(), bits);
    const std::optional<Point> seed = LocateSeed(pixels, x, y);
    if (!seed)
        return FillResult::Nothing;
    const Bgr paint = pixels.bytesPerPixel == 3 ? ToBgr(color) : Gray(LOBYTE(index));
    return Fill(pixels, *seed, style, Canvas::OfLayer(pixels, mask, mark), paint);
}

FillResult WINAPI FillCurImageMask2(HGLOBAL block, const uint8_t* bits, uint8_t* mask, DWORD x, DWORD y, DWORD,
                                    COLORREF, FillStyle style, BOOL, BYTE value) {
    const ConstPixelView pixels = CheckedView(LockedHeader(block).get(), bits);
    const std::optional<Point> seed = LocateSeed(pixels, x, y);
    if (!seed || !mask)
        return FillResult::Nothing;
    return Fill(pixels, *seed, style, Canvas{LayerMaskOf(pixels, mask)}, Gray(value));
}
