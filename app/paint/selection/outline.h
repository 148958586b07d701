// The outline of a MultiLine or Points selection: a closed chain of image pixels, counted from the top-left corner.
#pragma once

#include <span>

#include "common/pixels/page_buffer.h"
#include "common/pixels/picture.h"

// The pixels of an outline, in pages that grow with it: a long one on a large image may find no room.
class OutlinePoints {
public:
    OutlinePoints() = default;
    OutlinePoints(OutlinePoints&& other) noexcept
        : pages(std::move(other.pages)), count(std::exchange(other.count, 0)) {}
    OutlinePoints& operator=(OutlinePoints other) noexcept {
        std::swap(pages, other.pages);
        std::swap(count, other.count);
        return *this;
    }

    // False when memory is short; the points are then as they were.
    [[nodiscard]] bool Add(Point point);
    std::span<const Point> Points() const { return {reinterpret_cast<const Point*>(pages.data()), count}; }
    bool empty() const { return count == 0; }

private:
    PageBuffer pages;
    size_t count = 0;
};

// Appends the pixels of a segment, each clamped into an image of this size. False when memory is short, with as many
// of them added as there was room for.
[[nodiscard]] bool AddLinePoints(Point from, Point to, OutlinePoints& outline, Size image);

Rect OutlineBounds(std::span<const Point> outline);

// A picture needs this width and height to hold an outline.
constexpr int smallestOutlineSide = 3;

// Masks what lies outside the outline in a zero-filled picture that covers its bounds, and gives those pixels the
// value 1. False when memory is short.
[[nodiscard]] bool MaskOutsideOutline(std::span<const Point> outline, Picture& picture);
