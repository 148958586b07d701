/*
 * Turns mouse segments into a chain of pixels and the closed chain into a selection mask.
 * AddLinePoints rasterises each segment without gaps into OutlinePoints. MaskOutsideOutline then
 * draws the chain into the blank picture, floods the outside from a corner, and masks what the
 * flood reached. A single gap in the chain would let the flood into the inside.
 */
#include "app/paint/selection/outline.h"

#include <algorithm>
#include <cstdlib>

#include "app/paint/selection/selection_pixels.h"
#include "common/pixels/color_match.h"
#include "common/pixels/stepping.h"
#include "common/win/header_block.h"
#include "libs/dibkit/dibkit.h"

namespace {

constexpr uint8_t marker = 1;

// Calls `visit(along, across)` for each pixel of a line that is `length` pixels long and `slices` across.
void TraceSlices(int length, int slices, auto visit) {
    DecimalAccumulator share(length, slices);
    for (int across = 0, along = 0; across < slices; ++across) {
        // The cut-off fraction falls a little short. The last slice makes up for it, or the outline would leak.
        const int end = across == slices - 1 ? length : along + share.Next();
        for (; along < end; ++along)
            visit(along, across);
    }
}

void SetPixel(PixelView pixels, Point point, uint8_t value) {
    FillBytes(pixels.Part(Rect::At(point, {1, 1})), value);
}

}  // namespace

bool OutlinePoints::Add(Point point) {
    if (count == pages.size() / sizeof(Point)) {
        constexpr size_t firstRoom = 4096;
        // Asks for 4096 points at first and for twice the count afterwards. The old pages are
        // replaced only after the copy, so a failure loses nothing.
        PageBuffer larger = PageBuffer::Allocate(static_cast<int64_t>(std::max(firstRoom, 2 * count)) * sizeof(Point));
        if (!larger)
            return false;
        std::ranges::copy(Points(), larger.As<Point>().begin());
        pages = std::move(larger);
    }
    pages.As<Point>()[count++] = point;
    return true;
}

bool AddLinePoints(Point from, Point to, OutlinePoints& outline, Size image) {
    // A leftward segment is thus appended from its far end. The bounds and the mask below don't
    // depend on the order of the points.
    if (from.x > to.x)
        std::swap(from, to);
    const int width = to.x - from.x + 1, height = std::abs(to.y - from.y) + 1;
    const int down = to.y < from.y ? -1 : 1;
    bool added = true;
    const auto add = [&](int x, int y) {
        const Point point = NearestInside(Rect::Of(image), from + Point{x, y * down});
        // Clamping can send many pixels in a row to the same place at the image's edge, and these
        // are stored once. After a failure the rest are skipped.
        if (added && (outline.empty() || point != outline.Points().back()))
            added = outline.Add(point);
    };
    if (width > height)
        TraceSlices(width, height, add);
    else
        TraceSlices(height, width, [&](int y, int x) { add(x, y); });
    return added;
}

Rect OutlineBounds(std::span<const Point> outline) {
    Rect bounds;
    for (Point point : outline)
        bounds = Union(bounds, Rect::At(point, {1, 1}));
    return bounds;
}

// The outline is drawn one pixel clear of the picture's edges, so that a fill from a corner gets all round it.
bool MaskOutsideOutline(std::span<const Point> outline, Picture& picture) {
    const PixelView pixels = picture.Pixels().TopDown();
    // At the smallest side of 3, this leaves one pixel in the middle.
    const Rect clear = pixels.Bounds().Grown(-1);
    const Point origin = OutlineBounds(outline).Origin();
    for (Point point : outline)
        SetPixel(pixels, NearestInside(clear, point - origin), marker);

    // With four neighbours, the fill can't slip through where the outline steps diagonally.
    if (FillCurImage(HeaderBlock(picture.dib.header), picture.dib.bits.data(), nullptr, 0, 0, marker,
                     ToColorRef(Gray(marker)), FillStyle::FourNeighbours, FALSE) != FillResult::Filled)
        return false;

    // The outline itself belongs to the selection, so it loses the marker again, along with the
    // edge pixels it was moved away from: a point at (0, 5) was drawn at (1, 5), and both are
    // cleared.
    for (Point point : outline) {
        const Point exact = point - origin, drawn = NearestInside(clear, exact);
        for (Point inside : {drawn, Point{exact.x, drawn.y}, Point{drawn.x, exact.y}})
            SetPixel(pixels, inside, 0);
    }
    MaskMatchingPixels(picture.Pixels(), picture.Mask(), Gray(marker), 0, outsideSelection);
    return true;
}
