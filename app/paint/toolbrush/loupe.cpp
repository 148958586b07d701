/*
 * Works out which part of the image the loupe shows, where that part lands and where the marker
 * goes. Columns and rows pass through the same span calculation independently. Nothing is kept
 * between calls: the caller holds the centre and passes it in again.
 */
#include "app/paint/toolbrush/loupe.h"

namespace {

// In image pixels, from the centre to an edge.
int Reach(int zoom) {
    return loupeSide / zoom / 2;
}

Span SourceSpan(int length, int scroll, int centre, int zoom) {
    // Rounds up so that partly visible pixels are included: zoom 16 wants 12 pixels, which make
    // 192 and overhang the side of 180.
    const int wanted = (loupeSide + zoom - 1) / zoom;
    const int start = std::max(centre - Reach(zoom), 0);
    // With length 100, scroll 0, centre 90 and zoom 4, start is 68 but 45 pixels are wanted, so
    // begin falls back to 55. The last bound keeps at least one pixel in a non-empty image.
    const int begin = std::min({start, std::max(length - wanted, scroll), length - 1});
    return {begin, std::min(begin + wanted, length)};
}

int PictureStart(int length) {
    return std::max(loupeSide - length, 0) / 2 - 1;
}

}  // namespace

Point LockedCentre(Point centre, Point point, int zoom) {
    const int reach = Reach(zoom);
    const auto [x, y] = centre - point;
    // Each axis is judged alone. At zoom 16 reach is 5, so centre.x holds while the point is at
    // most 6 left or 4 right of it.
    return {-reach < x && x - 2 < reach ? centre.x : point.x, -reach < y + 1 && y < reach ? centre.y : point.y};
}

LoupeView LayOutLoupe(Size image, Point scroll, Point centre, Point point, int zoom) {
    const Span columns = SourceSpan(image.width, scroll.x, centre.x, zoom);
    const Span rows = SourceSpan(image.height, scroll.y, centre.y, zoom);
    const Size size{columns.Length() * zoom, rows.Length() * zoom};
    const Point corner{PictureStart(size.width), PictureStart(size.height)};
    // Rows count from the bottom but the loupe draws from the top, so the marker's y is measured
    // back from rows.end.
    return {
        .source = Rect::FromEdges(columns.begin, rows.begin, columns.end, rows.end),
        .picture = Rect::At(corner, size),
        .marker = Rect::At(corner + Point{(point.x - columns.begin) * zoom, (rows.end - point.y) * zoom}, {zoom, zoom}),
    };
}
