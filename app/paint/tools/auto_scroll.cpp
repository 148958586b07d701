/*
 * Tests the left, right, top and bottom edges in that order and returns a step for the first one
 * passed, so a drag past a corner scrolls along one axis.
 */
#include "app/paint/tools/auto_scroll.h"

#include <cstdlib>

namespace {

// The right edge answers this much early.
constexpr int rightMargin = 5;

}  // namespace

std::optional<Point> AutoScrollStep(const Viewport& view, Point mouse, int rulerOffset) {
    const auto distance = [&](int position, int edge) {
        // Integer division: 21 pixels past an edge gives 10, and 1 pixel gives 0.
        const int half = std::abs(position - edge) / 2;
        return view.Enlarged() ? half : view.ToImage(half);
    };
    const Rect area = view.viewRect;
    const bool fillsWidth = area.x <= rulerOffset;
    if (fillsWidth && mouse.x < area.x)
        return Point{-distance(mouse.x, area.x), 0};
    if (fillsWidth && mouse.x + rightMargin >= area.Right())
        return Point{distance(mouse.x, area.Right()), 0};
    if (mouse.y < area.y)
        return Point{0, -distance(mouse.y, area.y)};
    if (mouse.y >= area.Bottom())
        return Point{0, distance(mouse.y, area.Bottom())};
    return std::nullopt;
}
