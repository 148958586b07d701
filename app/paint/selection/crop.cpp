// The crop tool: a rectangle that is dragged open, adjusted, and then applied to all layers.

#include "app/paint/selection/floating.h"
#include "app/paint/selection/gestures.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/tools/rubber_band.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/painting.h"

namespace {

// In the pixels of cropSlot's image, so that it keeps its place however the view is scrolled or zoomed. Empty for none.
Rect cropRect;
int cropSlot = 0;

bool HasCropRect() {
    return !cropRect.Empty() && cropSlot == activeSlot && HasImage();
}

// Draws the rectangle, or erases it again. It stays inside the view, clear of the rulers.
void InvertCropRect(HDC dc) {
    if (cropRect.Empty())
        return;
    const Viewport& view = slots[cropSlot].view;
    const SavedDC saved(dc);
    ClipTo(dc, view.viewRect);
    InvertFrame(dc, view.ToWindow(cropRect));
}

void ToggleCropRect() {
    if (const HWND window = slots[cropSlot].slotWindow)
        InvertCropRect(WindowDC(window));
}

void SetCropRect(Rect area) {
    ToggleCropRect();
    cropRect = area;
    cropSlot = activeSlot;
    ToggleCropRect();
}

void PressButton(HWND window, Point point) {
    EndToolCapture();
    if (const std::optional<Grip> grip = CropGripAt(point)) {
        BeginCaptureDC(window);
        cropGrab = {*grip, cropRect, ActiveSlot().view.ToImage(point)};
    } else {
        CancelCrop();
        ShapeBegin(window, point, ObjectShape::Rectangle);
    }
}

void TakeBand(Point point) {
    if (const std::optional<Band> band = ShapeEnd(point))
        SetCropRect(Rect::Between(band->from, band->to));
}

}  // namespace

void CropRectMouseEvent(HWND window, Point point, MouseEvent event) {
    switch (event) {
    case MouseEvent::LeftDown: return PressButton(window, point);
    case MouseEvent::Move:
        return cropGrab ? SetCropRect(cropGrab->DraggedTo(ActiveSlot().view.ToImage(point))) : ShapeMove(point);
    case MouseEvent::LeftUp: return cropGrab ? ReleaseCropRect() : TakeBand(point);
    case MouseEvent::RightDown: return;
    }
}

std::optional<Grip> CropGripAt(Point point) {
    return HasCropRect() ? GripAt(ActiveSlot().view.ToWindow(cropRect), point) : std::nullopt;
}

void ReleaseCropRect() {
    if (std::exchange(cropGrab, {}))
        EndCaptureDC();
}

void CancelCrop() {
    ReleaseCropRect();
    SetCropRect({});
}

void DrawCropFrame(HDC dc) {
    if (HasCropRect())
        InvertCropRect(dc);
}

void CropImage() {
    const Rect area = HasCropRect() ? Intersection(cropRect, Rect::Of(ActiveSlot().slotSize())) : Rect{};
    CancelCrop();
    if (area.Empty())
        return;
    DropSelection(DropMode::Keep);
    if (!RebuildLayers([=](Layer& layer, int) { return CropPicture(layer.picture, area); }))
        return ReportOutOfMemory();
    RecordUndo(UndoOp::TransformAll);
    ShowNewLayout();
}
