/*
 * Turns mouse events into selection gestures. A left press on the floating selection starts a drag
 * by the grip that was hit, and elsewhere it begins a band or an outline of the current
 * selectionType; the release ends the drag or lifts the band. While an outline is open it receives
 * the events before anything else. The state lives in shared variables such as selectionGrab,
 * cropGrab and mouseCaptured, which the cursor code reads as well.
 */
#include "app/paint/selection/selection_tool.h"

#include "app/paint/selection/floating.h"
#include "app/paint/selection/gestures.h"
#include "app/paint/selection/lift.h"
#include "app/paint/tools/rubber_band.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/messages.h"

namespace {

std::optional<Grip> SelectionGripAt(Point point) {
    return floatActive() ? GripAt(selectionRect(), point) : std::nullopt;
}

void BeginNewSelection(HWND window, Point point) {
    // Both outline types start alike; they differ only in how OutlineMouseEvent treats the events
    // that follow.
    switch (selectionType) {
    case SelectionType::Rectangle: return ShapeBegin(window, point, ObjectShape::Rectangle);
    case SelectionType::Circle: return ShapeBegin(window, point, ObjectShape::Circle);
    case SelectionType::Ellipse: return ShapeBegin(window, point, ObjectShape::Ellipse);
    case SelectionType::MultiLine:
    case SelectionType::Points: return BeginOutline(window, point);
    }
}

void LiftBand(HWND window, Point point) {
    // Without a band from ShapeEnd, the release of the button changes nothing here.
    const std::optional<Band> band = ShapeEnd(point);
    if (!band)
        return;
    const WaitCursor wait(window);
    LiftSelection(Rect::Between(band->from, band->to),
                  selectionType == SelectionType::Rectangle ? LiftShape::Rectangle : LiftShape::Ellipse);
}

// A MultiLine outline follows the mouse until the button is up. A Points outline takes a vertex at each click, and
// stays open until the right button closes it.
void OutlineMouseEvent(Point point, MouseEvent event) {
    // The release after a click in a Points outline matches none of the branches, which is what
    // keeps that outline open.
    const bool freehand = selectionType == SelectionType::MultiLine;
    if (event == MouseEvent::Move && !freehand)
        TrackOutlineEdge(point);
    else if (event == MouseEvent::Move || event == MouseEvent::LeftDown)
        AddOutlineVertex(point);
    else if (event == MouseEvent::RightDown || freehand)
        CloseOutline();
}

void PressButton(HWND window, Point point) {
    if (const std::optional<Grip> grip = SelectionGripAt(point))
        BeginSelectionDrag(window, point, *grip);
    else
        BeginNewSelection(window, point);
}

// Any grip other than Whole, Top and Bottom gets the horizontal arrows.
const char* CursorName(Grip grip) {
    if (grip == Grip::Whole)
        return IDC_SIZEALL;
    return grip == Grip::Top || grip == Grip::Bottom ? IDC_SIZENS : IDC_SIZEWE;
}

std::optional<Grip> GripUnderMouse(Point point) {
    // A running drag keeps the cursor of its grip even when the pointer has left the edge. Capture
    // without a grab belongs to some other gesture, so no grip is offered then.
    if (const std::optional<Grab>& grab = selectionGrab ? selectionGrab : cropGrab)
        return grab->grip;
    if (mouseCaptured)
        return std::nullopt;
    return currentTool == Tool::Crop ? CropGripAt(point) : SelectionGripAt(point);
}

}  // namespace

void SelectionMouseEvent(HWND window, Point point, MouseEvent event) {
    if (IsIconic(window))
        return;
    // This has to precede the switch: there a left press calls EndToolCapture, which would give up
    // the outline instead of adding a vertex.
    if (OutlineOpen())
        return OutlineMouseEvent(point, event);

    switch (event) {
    case MouseEvent::LeftDown: EndToolCapture(); return PressButton(window, point);
    case MouseEvent::Move: return selectionGrab ? DragSelection(window, point) : ShapeMove(point);
    case MouseEvent::LeftUp: return selectionGrab ? EndSelectionDrag() : LiftBand(window, point);
    case MouseEvent::RightDown:
        EndToolCapture();
        // A right click on the selection keeps its pixels; one beside it, or without any
        // selection, takes the Discard way.
        return DropSelection(SelectionGripAt(point) ? DropMode::Keep : DropMode::Discard);
    }
}

void ColourRegionMouseEvent(HWND window, Point point, MouseEvent event) {
    const Viewport& view = ActiveSlot().view;
    // Only a left press off the floating selection picks a colour region. Drags, moves and right
    // clicks behave as with the other selection types, and a press outside viewRect does nothing.
    if (event != MouseEvent::LeftDown || SelectionGripAt(point)) {
        SelectionMouseEvent(window, point, event);
    } else if (view.viewRect.Contains(point)) {
        const WaitCursor wait(window);
        ColourRegionSelect(view.ToImage(point));
    }
}

void AbandonSelectionInput() {
    AbandonOutline();
    ReleaseSelection();
    ReleaseCropRect();
}

HCURSOR SelectionCursor(Point point) {
    const std::optional<Grip> grip = GripUnderMouse(point);
    return grip ? LoadCursor(nullptr, CursorName(*grip)) : nullptr;
}

LRESULT CmdSelectAll(HWND, WORD, WORD, HWND) {
    // The earlier selection goes before the whole image is lifted, and it goes even if there is no
    // image.
    DropSelection(DropMode::Discard);
    if (HasImage())
        LiftSelection(Rect::Of(ActiveSlot().slotSize()), LiftShape::Rectangle);
    return 0;
}
