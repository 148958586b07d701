// Draws the outline of a MultiLine or Points selection with the mouse.

#include "app/paint/selection/gestures.h"
#include "app/paint/selection/lift.h"
#include "app/paint/selection/outline.h"
#include "app/paint/tools/capture.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "common/win/window.h"

namespace {

// Empty while no outline is open.
OutlinePoints lassoPoints;

// In window pixels. The edge from the last vertex to the loose end is drawn, but not yet part of the outline.
Point firstVertex, lastVertex, looseEnd;

OutlinePoints EndOutline() {
    OutlinePoints outline = std::exchange(lassoPoints, {});
    EndCaptureDC();
    RepaintImage(activeSlot);
    return outline;
}

// An outline that finds no room for its edge is given up.
bool AddEdge(Point to) {
    const Slot& slot = ActiveSlot();
    if (!AddLinePoints(slot.view.ToImage(lastVertex), slot.view.ToImage(to), lassoPoints, slot.slotSize())) {
        EndOutline();
        ShowError(nullptr, "Not enough memory");
        return false;
    }
    lastVertex = to;
    return true;
}

}  // namespace

bool OutlineOpen() {
    return !lassoPoints.empty();
}

void BeginOutline(HWND window, Point point) {
    BeginCaptureDC(window);
    firstVertex = lastVertex = looseEnd = point;
    AddEdge(point);
}

void AddOutlineVertex(Point point) {
    TrackOutlineEdge(point);
    AddEdge(point);
}

void TrackOutlineEdge(Point point) {
    DrawClippedLine(lastVertex, looseEnd);
    looseEnd = point;
    DrawClippedLine(lastVertex, looseEnd);
}

void CloseOutline() {
    if (AddEdge(firstVertex))
        LiftPolygonSelection(EndOutline().Points());
}

void AbandonOutline() {
    if (OutlineOpen())
        EndOutline();
}
