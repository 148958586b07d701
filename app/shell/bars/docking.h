// The geometry of docking: where docked bars lie, and where a dragged one would go.
#pragma once

#include <span>
#include <vector>

#include "app/shell/bars/bar_layout.h"

// The area without a band of this width along one side.
Rect WithoutEdge(Rect area, DockSide side, int width);

struct DockLayout {
    std::vector<Rect> places;
    Rect rest;
};

// Stacks bars from the edges of the area inwards, in the order given. The horizontal ones take its whole width, and
// the vertical ones the height that those leave.
DockLayout DockBars(Rect area, std::span<const DockSide> sides);

// A bar on its way. All is in screen coordinates.
struct BarDrag {
    Rect dragFrameRect;
    Rect dockLimits;  // the bar docks between these and the frame's edge
    Rect grabbed;     // its outline, counted from the cursor
    DockSide dragSide;
    bool docks;
};

// `freeArea` is the part of the frame that the bars leave.
Rect DockLimits(Rect freeArea);

// Turns the outline where the cursor has come to an edge of the other kind, and finds out whether it docks there.
void TrackBarDrag(BarDrag& drag, Point cursor);
