/*
 * Routes each mouse event in an image window to the current tool and chooses the cursor. The
 * painting tools share PaintMouseEvent: a press starts a stroke, a band or a fill, moves feed
 * whichever is open, and the release completes it. EndToolCapture is the common way out when the
 * mouse is held.
 */
#include "app/paint/tools/tool_input.h"

#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/paint_tools.h"
#include "app/resources/artwork/artwork.h"
#include "app/shell/document/slots.h"
#include "app/shell/view/image_window.h"
#include "common/win/module.h"

namespace {

// Where the mouse last hovered over the active image.
Point hoverPoint;

// A left press zooms in one step and a right press zooms out one. Other events leave the zoom as
// it is, and so does a left press at largestZoom, where the clamped value equals the old one and
// no new layout is made.
void ZoomMouseEvent(Point point, MouseEvent event) {
    int& zoom = ActiveSlot().view.slotZoom;
    const int change = event == MouseEvent::LeftDown ? 1 : event == MouseEvent::RightDown ? -1 : 0;
    const int wanted = std::clamp(zoom + change, smallestZoom, largestZoom);
    if (std::exchange(zoom, wanted) != wanted)
        LayoutImageWindow(activeSlot, LayoutMode::Zoom, point);
}

void StartPainting(HWND window, Point point) {
    DropSelection(DropMode::Keep);
    switch (currentTool) {
    case Tool::Shapes: ShapeBegin(window, point, objectShape); break;
    // Finishes within the press and captures nothing, so no move or release belongs to it.
    case Tool::Fill: FloodFillAt(point); break;
    default: ToolStrokeBegin(window, point); break;
    }
}

// At most one of a stroke and a band is under way, and the other's functions do nothing.
void PaintMouseEvent(HWND window, Point point, MouseEvent event) {
    switch (event) {
    case MouseEvent::LeftDown: StartPainting(window, point); break;
    case MouseEvent::Move:
        ToolStrokeMove(point);
        ShapeMove(point);
        break;
    case MouseEvent::LeftUp:
        ToolStrokeEnd();
        // ShapeEnd has already erased the band when PaintShape runs. Inverting the outline a
        // second time over freshly painted pixels would leave marks instead of removing it.
        if (const std::optional<Band> band = ShapeEnd(point))
            PaintShape(*band);
        break;
    case MouseEvent::RightDown:
        // During a drag the right button ends it, keeping a stroke but discarding a band.
        // Otherwise it picks a colour.
        if (mouseCaptured)
            EndToolCapture();
        else
            PickImageColor(point);
        break;
    }
}

HCURSOR ToolCursor(int id) {
    return LoadCursor(ThisModule(), MAKEINTRESOURCE(id));
}

}  // namespace

void ToolMouseEvent(HWND window, Point point, MouseEvent event) {
    if (!HasImage())
        return;
    switch (currentTool) {
    case Tool::None: EndToolCapture(); break;
    case Tool::Zoom: ZoomMouseEvent(point, event); break;
    case Tool::Selection:
    case Tool::ImageMode: SelectionMouseEvent(window, point, event); break;
    case Tool::Crop: CropRectMouseEvent(window, point, event); break;
    case Tool::ColorRegion: ColourRegionMouseEvent(window, point, event); break;
    case Tool::Pen:
    case Tool::Shapes:
    case Tool::Fill:
    case Tool::Airbrush: PaintMouseEvent(window, point, event); break;
    }
}

void HoverImageWindow(Point point) {
    // Stored before the cursor is chosen, since CurrentToolCursor passes it to SelectionCursor.
    hoverPoint = point;
    ToolBrushAutoRollUp();
    SetCursor(CurrentToolCursor());
}

HCURSOR CurrentToolCursor() {
    switch (currentTool) {
    case Tool::None: return LoadCursor(nullptr, IDC_ARROW);
    case Tool::Zoom: return ToolCursor(IDCUR_ZOOM);
    case Tool::Pen: return ToolCursor(IDCUR_PEN);
    case Tool::Shapes: return ToolCursor(IDCUR_CROSS);
    case Tool::Fill: return ToolCursor(IDCUR_FILL);
    case Tool::Airbrush: return ToolCursor(IDCUR_AIRBRUSH);
    // Selection, ImageMode, Crop and ColorRegion come here; the cross is shown where
    // SelectionCursor returns null.
    default:
        const HCURSOR onSelection = SelectionCursor(hoverPoint);
        return onSelection ? onSelection : ToolCursor(IDCUR_CROSS);
    }
}

void EndToolCapture() {
    if (!mouseCaptured)
        return;
    ToolStrokeEnd();
    AbandonShape();
    AbandonSelectionInput();
    // ToolStrokeEnd or AbandonShape may just have called this as well, so EndCaptureDC must bear a
    // second call in a row.
    EndCaptureDC();
}
