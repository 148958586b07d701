// Points, sizes and rectangles in whole pixels.
#pragma once

#include <algorithm>

struct Point {
    int x = 0, y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0, height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect At(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect Of(Size size) { return At({}, size); }
    static constexpr Rect FromEdges(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    // The rectangle with these two opposite corners, in any order.
    static constexpr Rect Between(Point a, Point b) {
        return FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr Point Origin() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Point p) const { return x <= p.x && p.x < Right() && y <= p.y && p.y < Bottom(); }
    constexpr Rect Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

// All zero when the two do not overlap.
constexpr Rect Intersection(Rect a, Rect b) {
    const Rect both = Rect::FromEdges(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.Right(), b.Right()),
                                      std::min(a.Bottom(), b.Bottom()));
    return both.Empty() ? Rect{} : both;
}

// The smallest rectangle around both; an empty one adds nothing.
constexpr Rect Union(Rect a, Rect b) {
    if (a.Empty() || b.Empty())
        return a.Empty() ? b : a;
    return Rect::FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.Right(), b.Right()),
                           std::max(a.Bottom(), b.Bottom()));
}

// The pixel of a rectangle that is nearest to a point.
constexpr Point NearestInside(Rect area, Point point) {
    return {std::max(area.x, std::min(point.x, area.Right() - 1)),
            std::max(area.y, std::min(point.y, area.Bottom() - 1))};
}

// The columns from `begin` up to, but not including, `end`.
struct Span {
    int begin = 0, end = 0;

    constexpr int Length() const { return end - begin; }
};
