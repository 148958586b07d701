/*
 * Changes the active layer as the mouse asks: strokes that grow with each move, shapes painted
 * from a finished band, flood fills, and colours picked from the image. A stroke lives in one
 * file-wide optional from ToolStrokeBegin to ToolStrokeEnd, with the mouse captured meanwhile; the
 * other entry points finish within one call. Changed pixels are shown first and then recorded as a
 * single undo step.
 */
#include "app/paint/tools/paint_tools.h"

#include "app/paint/brush/objects.h"
#include "app/paint/brush/painting.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "common/pixels/nearest_color.h"
#include "common/win/header_block.h"

namespace {

// Empty while no stroke is under way, which is how a move or an end without a beginning comes to
// nothing.
std::optional<Stroke> stroke;

// Needs an open stroke. Only the rectangle that ExtendStroke reports is repainted, not the whole
// image.
void ToolStrokeTo(Point pixel) {
    if (const Rect painted = ExtendStroke(*stroke, pixel); !painted.Empty())
        RepaintImageArea(painted);
}

// These two say whether there was anything to paint.

bool PaintLine(Point from, Point to) {
    // In a view that is not enlarged, a click without a move gives equal ends. Enlarged, the same
    // click on pixel (5, 5) gives (5, 5) to (6, 6) and does paint.
    if (from == to)
        return false;
    Stroke line{shapeSlot, from};
    ExtendStroke(line, to);
    return true;
}

bool PaintObject(Rect box) {
    if (box.Empty())
        return false;
    if (objectShape != ObjectShape::Rectangle)
        return DrawEllipseObject(box, objectFilled);
    FrameObject frame = RectangleObject(box);
    frame.filled = objectFilled;
    DrawFrameObject(frame);
    return true;
}

FillResult FillActiveLayer(Point seed) {
    const Slot& slot = ActiveSlot();
    Picture& layer = ActiveLayer().picture;
    const HeaderBlock header(std::as_const(layer.dib.header));
    const uint8_t index = slot.RolePixel(penRole).blue;
    const COLORREF color = slot.slotColorRgb[penRole];
    const bool upperLayer = slot.activeLayer > 0;
    if (maskPaintMode)
        return FillCurImageMask2(header, layer.dib.bits.data(), layer.mask.data(), seed.x, seed.y, index, color,
                                 fillStyle, upperLayer, maskPaintAdd);
    // Named so that it lasts until FillCurImage has returned; an unnamed temporary would end on
    // this line. The mask fill above returns before it exists.
    const RevealingPaint revealing;
    return FillCurImage(header, layer.dib.bits.data(), layer.mask.data(), seed.x, seed.y, index, color, fillStyle,
                        upperLayer);
}

}  // namespace

void ToolStrokeBegin(HWND window, Point point) {
    if (mouseCaptured)
        return;
    BeginCaptureDC(window);
    const Point pixel = ActiveSlot().view.ToImage(point);
    stroke = Stroke{currentTool == Tool::Airbrush ? airbrushSlot : penSlot, pixel};
    // Without this a click that never moves would paint nothing, as ToolStrokeMove skips the pixel
    // where the stroke already stands.
    ToolStrokeTo(pixel);
}

void ToolStrokeMove(Point point) {
    if (const Point pixel = ActiveSlot().view.ToImage(point); stroke && pixel != stroke->strokeLastPoint)
        ToolStrokeTo(pixel);
}

void ToolStrokeEnd() {
    // Emptied before the mouse is given back, so that a nested call through EndToolCapture finds
    // no stroke and cannot record it twice.
    const std::optional<Stroke> ended = std::exchange(stroke, std::nullopt);
    if (!ended)
        return;
    EndCaptureDC();
    PaintLayerThumb();
    RecordPainting(ended->slot, UndoOp::Stroke);
}

void PaintShape(const Band& band) {
    const bool line = objectShape == ObjectShape::Line;
    if (!(line ? PaintLine(band.from, band.to) : PaintObject(Rect::Between(band.from, band.to))))
        return;
    RepaintImage(activeSlot);
    PaintLayerThumb();
    RecordPainting(shapeSlot, line ? UndoOp::Stroke : UndoOp::Shape);
}

void FloodFillAt(Point point) {
    const Viewport& view = ActiveSlot().view;
    if (!view.viewRect.Contains(point))
        return;
    const FillResult result = FillActiveLayer(view.ToImage(point));
    if (result == FillResult::OutOfMemory)
        ReportOutOfMemory();
    if (result == FillResult::Filled) {
        ShowEdit();
        RecordUndo(UndoOp::Edit);
    }
}

void PickImageColor(Point point) {
    Slot& slot = ActiveSlot();
    const ConstPixelView pixels = ActiveLayer().layerBits().TopDown();
    // A click beside the image takes the closest edge pixel, which also keeps the row and column
    // below in range.
    const Point at = NearestInside(pixels.Bounds(), slot.view.ToImage(point));
    if (slot.IsTrueColor()) {
        const Bgr color = pixels.RowOf<Bgr>(at.y)[at.x];
        slot.slotColorRgb[paletteRole] = ToColorRef(color);
        // A true-colour pixel sets both the exact colour and the nearest palette index; in a
        // palette image only the index changes.
        slot.slotColorIndex[paletteRole] = NearestIndex(slot.Colors(), color);
    } else {
        slot.slotColorIndex[paletteRole] = *pixels.At(at.x, at.y);
    }
    ShowRoleColor();
}
