// How an image lies in its window: the zoom, the scroll position, and the mapping between the two sets of coordinates.
#pragma once

#include "common/pixels/geometry.h"

// A zoom index runs from 0 (1:16) over 15 (1:1) to 30 (16:1).
constexpr int smallestZoom = 0, actualSizeZoom = 15, largestZoom = 30;

constexpr int zoomFactor[] = {16, 15, 14, 13, 12, 11, 10, 9, 8,  7,  6,  5,  4,  3,  2, 1,
                              2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16};

// Both round toward zero.
constexpr int ToWindowLength(int imageLength, int zoom) {
    return zoom < actualSizeZoom ? imageLength / zoomFactor[zoom] : imageLength * zoomFactor[zoom];
}
constexpr int ToImageLength(int windowLength, int zoom) {
    return zoom < actualSizeZoom ? windowLength * zoomFactor[zoom] : windowLength / zoomFactor[zoom];
}

// Image coordinates count from the top-left corner here.
struct Viewport {
    int slotZoom = actualSizeZoom;
    Rect viewRect;    // the part of the client area that shows the image, in window pixels
    Rect viewScroll;  // the part of the image that it shows, in image pixels

    constexpr int Factor() const { return zoomFactor[slotZoom]; }
    constexpr bool Enlarged() const { return slotZoom > actualSizeZoom; }

    constexpr int ToWindow(int length) const { return ToWindowLength(length, slotZoom); }
    constexpr int ToImage(int length) const { return ToImageLength(length, slotZoom); }
    constexpr Size ToWindow(Size size) const { return {ToWindow(size.width), ToWindow(size.height)}; }
    constexpr Size ToImage(Size size) const { return {ToImage(size.width), ToImage(size.height)}; }

    constexpr Point ToWindow(Point point) const {
        return {ToWindow(point.x) - ToWindow(viewScroll.x) + viewRect.x,
                ToWindow(point.y) - ToWindow(viewScroll.y) + viewRect.y};
    }
    constexpr Point ToImage(Point point) const {
        return {ToImage(point.x - viewRect.x) + viewScroll.x, ToImage(point.y - viewRect.y) + viewScroll.y};
    }

    constexpr Rect ToWindow(Rect area) const {
        return Rect::Between(ToWindow(area.Origin()), ToWindow(Point{area.Right(), area.Bottom()}));
    }
    constexpr Rect ToImage(Rect area) const {
        return Rect::Between(ToImage(area.Origin()), ToImage(Point{area.Right(), area.Bottom()}));
    }
};
