/*
 * Computes rectangles for docked and dragged bars without touching a window. DockBars cuts one
 * band after another off an area and returns what is left, while TrackBarDrag takes a drag one
 * cursor position further: it picks the side, turns the outline to suit, then tests whether the
 * bar docks there.
 */
#include "app/shell/bars/docking.h"

#include <optional>

namespace {

// A horizontal bar reaches past both ends of the frame, which hides the ends of its bevel.
constexpr int overhangLeft = 4, overhangRight = 2;

// How far into the free area a bar still docks, and how much of the frame's top is left to its caption.
constexpr int dockReach = 33, captionBand = 28;

constexpr bool Between(int low, int value, int high) {
    return low < value && value < high;
}

Rect EdgeOf(Rect area, DockSide side) {
    switch (side) {
    case DockSide::Top: return {area.x, area.y, area.width, barThickness};
    case DockSide::Bottom: return {area.x, area.Bottom() - barThickness, area.width, barThickness};
    case DockSide::Left: return {area.x, area.y, barThickness, area.height};
    default: return {area.Right() - barThickness, area.y, barThickness, area.height};
    }
}

// In a corner, the bar stays horizontal or vertical as it is.
DockSide SideTowards(Rect limits, Point cursor, DockSide current) {
    // With the cursor inside the limits both stay empty and the current side is kept. Beyond the
    // top left corner they are Top and Left: a horizontal bar gets Top, a vertical one Left.
    std::optional<DockSide> horizontal, vertical;
    if (cursor.y < limits.y || cursor.y > limits.Bottom())
        horizontal = cursor.y < limits.y ? DockSide::Top : DockSide::Bottom;
    if (cursor.x < limits.x || cursor.x > limits.Right())
        vertical = cursor.x < limits.x ? DockSide::Left : DockSide::Right;
    return IsVertical(current) ? vertical.value_or(horizontal.value_or(current))
                               : horizontal.value_or(vertical.value_or(current));
}

// Only the coordinate across the side counts, and both ends are excluded. With the frame's top at
// 100 and the upper limit at 203, a bar docks at the top for y from 129 to 202.
bool DocksAt(const BarDrag& drag, Point cursor) {
    const Rect frame = drag.dragFrameRect, limits = drag.dockLimits;
    switch (drag.dragSide) {
    case DockSide::Top: return Between(frame.y + captionBand, cursor.y, limits.y);
    case DockSide::Bottom: return Between(limits.Bottom(), cursor.y, frame.Bottom());
    case DockSide::Left: return Between(frame.x, cursor.x, limits.x);
    default: return Between(limits.Right(), cursor.x, frame.Right());
    }
}

}  // namespace

Rect WithoutEdge(Rect area, DockSide side, int width) {
    area.x += side == DockSide::Left ? width : 0;
    area.y += side == DockSide::Top ? width : 0;
    (IsVertical(side) ? area.width : area.height) -= width;
    return area;
}

DockLayout DockBars(Rect area, std::span<const DockSide> sides) {
    std::vector<Rect> places(sides.size());
    // Horizontal bars go first whatever their position in the list, but places[i] still belongs to
    // sides[i].
    for (bool vertical : {false, true})
        for (size_t i = 0; i < sides.size(); ++i) {
            if (IsVertical(sides[i]) != vertical)
                continue;
            places[i] = EdgeOf(area, sides[i]);
            if (!vertical) {
                // Only the bar's own rectangle is widened: in an area 800 wide from x 0 it runs
                // from -4 and is 806 wide. The rest is reckoned without the overhang.
                places[i].x -= overhangLeft;
                places[i].width += overhangLeft + overhangRight;
            }
            area = WithoutEdge(area, sides[i], barThickness);
        }
    return {std::move(places), area};
}

Rect DockLimits(Rect freeArea) {
    return freeArea.Grown(-dockReach);
}

void TrackBarDrag(BarDrag& drag, Point cursor) {
    const DockSide side = SideTowards(drag.dockLimits, cursor, drag.dragSide);
    // Turned back by the old side, then to the new one, so this must come before dragSide changes.
    // From Top to Left, {-50, -10, 300, 30} becomes {-10, -50, 30, 300}, and the cursor keeps its
    // place along the bar.
    drag.grabbed = Oriented(Oriented(drag.grabbed, drag.dragSide), side);
    drag.dragSide = side;
    drag.docks = DocksAt(drag, cursor);
}
