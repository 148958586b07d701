/*
 * Paints frames, ellipses and softened selection edges by choosing tips and inks, opening a
 * PaintContext for them and handing it to the outline painters. A frame is made of up to four
 * bands, each with a context of its own, while an ellipse or a free outline stamps its tip along a
 * path in a single context. After painting a layer, the changed area is composited once; a
 * floating picture is left for the caller to show. The softening functions reuse the same painters
 * with the selection slot's brush.
 */
#include "app/paint/brush/objects.h"

#include "app/paint/brush/painting.h"
#include "app/paint/brush/strokes.h"
#include "app/paint/brush/tips.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"

namespace {

// The brushes of a frame's top and bottom bands, and of its left and right ones.
struct BandBrushes {
    // These are references, so the brushes must outlive the DrawFrame call that uses them.
    const ToolBrush &level, &upright;
};

// A band puts the tip's top or left edge on the outside of the frame, also for the bottom and
// right bands. A tip that is soft at its top therefore softens the outer edge of both level bands,
// and one soft at its bottom softens their inner edge.
BandBrushes BrushesFor(HardnessSide side) {
    switch (side) {
    case HardnessSide::Outer: return {toolSettings[softTopSlot], toolSettings[softLeftSlot]};
    case HardnessSide::Inner: return {toolSettings[softBottomSlot], toolSettings[softRightSlot]};
    default: return {toolSettings[softTopAndBottomSlot], toolSettings[shapeSlot]};
    }
}

Ink BandInk(FrameColors colors, FrameSide side) {
    switch (colors) {
    case FrameColors::Border: return SideInk(borderColors[side]);
    case FrameColors::BrushRole: return RoleInk(brushRole);
    default: return rectUseBrushColor ? RoleInk(penRole) : SideInk(edgeColors[side]);
    }
}

// The box along whose inside the bands run.
Rect OuterBox(const FrameObject& frame, int bandWidth, Size target) {
    // With a band 6 wide and a box starting at x = 20, the left band covers 17 to 22 for Middle,
    // 14 to 19 for Outside and 20 to 25 for Inside.
    const Rect box = frame.box.Grown(frame.position == DrawPosition::Middle    ? bandWidth / 2
                                     : frame.position == DrawPosition::Outside ? bandWidth
                                                                               : 0);
    if (!frame.clip)
        return box;
    const int left = std::max(box.x, 0), top = std::max(box.y, 0);
    // The box keeps at least one pixel each way even when it lies beyond the target: a right edge
    // of -5 gives left 0 and right 1.
    return Rect::FromEdges(left, top, std::max(std::min(box.Right(), target.width), left + 1),
                           std::max(std::min(box.Bottom(), target.height), top + 1));
}

void DrawFrame(const FrameObject& frame, BandBrushes brushes, Picture* floating) {
    const PixelView pixels = (floating ? floating->Pixels() : ActiveLayer().layerBits()).TopDown();
    // The width of the level tip counts as the band width on all four sides.
    const int bandWidth = brushes.level.tip.Extent().width;
    const Rect box = OuterBox(frame, bandWidth, pixels.Extent());

    for (FrameSide side : {topSide, bottomSide, leftSide, rightSide}) {
        if (!frame.sides[side])
            continue;
        const ToolBrush& brush = side == topSide || side == bottomSide ? brushes.level : brushes.upright;
        // The ink can differ from side to side, hence a new context for each band. A side whose
        // context cannot be opened is skipped and the others are still painted.
        if (std::optional<PaintContext> context = BeginBrushPaint(brush, BandInk(frame.colors, side), floating))
            PaintFrameBand(*context, box, side);
    }
    if (frame.filled) {
        const Rect inside = frame.position == DrawPosition::Inside ? box : box.Grown(-bandWidth);
        // The box may reach beyond the target, so it has to be cut to the bounds before it can
        // serve as a part of the view.
        FillPixels(pixels.Part(Intersection(inside, pixels.Bounds())), ActiveSlot().RolePixel(brushRole));
    }
    if (!floating)
        CompositeArea(box);
}

// The box whose ellipse the middle of the tip follows.
Rect EllipsePath(Rect box, int half) {
    // The tip is centred on the path, so moving the path by half a tip puts the stroke on one side
    // of the box's edge.
    const Rect path = box.Grown(drawPosition == DrawPosition::Outside  ? half
                                : drawPosition == DrawPosition::Inside ? -half
                                                                       : 0);
    // It turns inside out when the box is smaller than the tip.
    return Rect::Between(path.Origin(), {path.Right(), path.Bottom()});
}

EllipseFill LayerFill() {
    Slot& slot = ActiveSlot();
    // Only the main layer, at index 0, brings a mask that protects pixels from the fill; for other
    // layers the empty view leaves everything open.
    return {ActiveLayer().layerBits().TopDown(),
            slot.activeLayer == 0 ? slot.MainLayer().layerMask().TopDown() : PixelView{}, slot.RolePixel(brushRole)};
}

bool DrawEllipse(const ToolBrush& brush, Rect box, bool filled) {
    std::optional<PaintContext> context = BeginBrushPaint(brush, RoleInk(penRole));
    if (!context)
        return false;
    // Moving the path inwards is not enough by itself, as half an odd width is rounded down: a tip
    // of 5 moves by 2. The bounds cut off whatever still reaches outside the box.
    if (drawPosition == DrawPosition::Inside)
        context->bounds = Intersection(context->bounds, box);
    const Rect path = EllipsePath(box, context->brushSource.width / 2);
    if (!PaintEllipse(*context, path, filled ? std::optional(LayerFill()) : std::nullopt)) {
        ReportOutOfMemory();
        return false;
    }
    // The touched area includes the fill as well as the stamps, so one call brings the display
    // buffer up to date.
    CompositeArea(context->touched);
    return true;
}

bool SoftensEdges() {
    return ActiveSlot().IsTrueColor() && toolSettings[selectionSlot].tip.Extent().width > 1;
}

ToolBrush SelectionEdgeBrush(SoftSides sides) {
    const BrushSettings& settings = toolSettings[selectionSlot].settings;
    return {.settings = settings, .tip = MakeEdgeTip(settings, sides)};
}

}  // namespace

FrameObject RectangleObject(Rect box) {
    return {.box = box, .position = drawPosition, .hardnessSide = rectHardnessSide, .sides = rectSides};
}

void DrawFrameObject(const FrameObject& frame, Picture* floating) {
    DrawFrame(frame, BrushesFor(frame.hardnessSide), floating);
}

bool DrawEllipseObject(Rect box, bool filled) {
    return DrawEllipse(toolSettings[shapeSlot], box, filled);
}

void SoftenRectangleEdge(Rect box) {
    if (!SoftensEdges())
        return;
    // Turned off until the function returns, so that the strokes go to the layer's pixels and not
    // its mask.
    const ScopedValue onPixels(maskPaintMode, false);
    // The default Middle position lays the bands astride the selection's edge. Both edge tips are
    // temporaries that last until this call is over, which is as long as BandBrushes refers to
    // them.
    DrawFrame({.box = box, .colors = FrameColors::BrushRole},
              {SelectionEdgeBrush(SoftSides::TopAndBottom), SelectionEdgeBrush(SoftSides::LeftAndRight)}, nullptr);
}

void SoftenEllipseEdge(Rect box) {
    if (!SoftensEdges())
        return;
    const ScopedValue onPixels(maskPaintMode, false);
    DrawEllipse(toolSettings[selectionSlot], box, false);
}

void SoftenOutline(std::span<const Point> outline) {
    if (!SoftensEdges())
        return;
    const ScopedValue onPixels(maskPaintMode, false);
    PaintContext context = *BeginBrushPaint(toolSettings[selectionSlot], RoleInk(penRole));
    // All stamps share one context, whose touched area grows with them, so compositing can wait
    // until the whole outline is done.
    for (Point point : outline)
        StampBrushAt(context, point);
    CompositeArea(context.touched);
}
