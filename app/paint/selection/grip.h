// Where the mouse takes hold of the floating selection or the crop rectangle, and what dragging does from there.
#pragma once

#include <optional>

#include "common/pixels/geometry.h"

enum class Grip { Whole, Top, Bottom, Left, Right };

// In window pixels. All four edges belong to the frame; the top and bottom ones win at the corners.
std::optional<Grip> GripAt(Rect frame, Point point);

// A rectangle in the hand of the mouse, in image pixels.
struct Grab {
    Grip grip;
    Rect start;
    Point dragAnchor;

    // An edge stops one pixel short of the opposite one.
    Rect DraggedTo(Point point) const;
};
