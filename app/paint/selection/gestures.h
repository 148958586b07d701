// What the mouse can be in the middle of, besides a rubber band. Points are in window pixels.
#pragma once

#include <windows.h>

#include "app/paint/selection/grip.h"

// Drawing the outline of a MultiLine or Points selection.
bool OutlineOpen();
void BeginOutline(HWND window, Point point);
void AddOutlineVertex(Point point);
// Shows the edge that a click at this point would add.
void TrackOutlineEdge(Point point);
// Joins the last vertex to the first, and lifts what the outline encloses.
void CloseOutline();
void AbandonOutline();

// Moving or stretching the floating selection.
inline std::optional<Grab> selectionGrab;
void BeginSelectionDrag(HWND window, Point point, Grip grip);
void DragSelection(HWND window, Point point);
// The button is up: asks about a selection that has left the view.
void EndSelectionDrag();
void ReleaseSelection();

// Moving or resizing the crop rectangle.
inline std::optional<Grab> cropGrab;
std::optional<Grip> CropGripAt(Point point);
void ReleaseCropRect();
