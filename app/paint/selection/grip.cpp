/*
 * Finds which edge of a frame the mouse holds, within a band two pixels deep, and computes the
 * rectangle that a drag gives.
 */
#include "app/paint/selection/grip.h"

std::optional<Grip> GripAt(Rect frame, Point point) {
    if (point.x < frame.x || point.x > frame.Right() || point.y < frame.y || point.y > frame.Bottom())
        return std::nullopt;
    if (point.y <= frame.y + 1)
        return Grip::Top;
    if (point.y >= frame.Bottom() - 1)
        return Grip::Bottom;
    if (point.x <= frame.x + 1)
        return Grip::Left;
    if (point.x >= frame.Right() - 1)
        return Grip::Right;
    return Grip::Whole;
}

// Starts from the original rectangle on each call, so clamping leaves no trace once the mouse
// returns. Pulling the left edge of 10 to 50 by 60 gives min(70, 49) = 49.
Rect Grab::DraggedTo(Point point) const {
    const Point step = point - dragAnchor;
    int left = start.x, top = start.y, right = start.Right(), bottom = start.Bottom();
    switch (grip) {
    case Grip::Whole: return start.Moved(step);
    case Grip::Top: top = std::min(top + step.y, bottom - 1); break;
    case Grip::Bottom: bottom = std::max(bottom + step.y, top + 1); break;
    case Grip::Left: left = std::min(left + step.x, right - 1); break;
    case Grip::Right: right = std::max(right + step.x, left + 1); break;
    }
    return Rect::FromEdges(left, top, right, bottom);
}
