/*
 * Joins the stroke code to the open image: it picks the pixels to paint, the ink and the tip, and
 * hands them over as a PaintContext. ExtendStroke builds a new context for each segment, so the
 * last point and the step counter, which must outlive it, are kept in the Stroke. The image, the
 * tool and the modes are read from shared state at each call. Painting takes no undo step;
 * RecordPainting is called for that.
 */
#include "app/paint/brush/painting.h"

#include "app/paint/brush/strokes.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/document/composite.h"

namespace {

// A palette pixel is its index, so the index travels as a grey. With a highest index of 15, 20 is
// painted as 15. The selection tool ignores `index` and takes the pixel of brushRole.
Bgr PaletteInk(uint8_t index) {
    const Slot& slot = ActiveSlot();
    return currentTool == Tool::Selection ? slot.RolePixel(brushRole) : Gray(std::min(index, slot.HighestIndex()));
}

PaintTarget ActiveLayerTarget() {
    Slot& slot = ActiveSlot();
    PaintTarget target{ActiveLayer().layerBits().TopDown(), slot.MainLayer().layerMask().TopDown()};
    if (slot.activeLayer > 0 && slot.maxLayerPercent() > 0)
        target.revealed = ActiveLayer().layerMask().TopDown();
    if (const Picture* snapshot = MarkedSnapshot())
        target.eraseSource = snapshot->Pixels().TopDown();
    return target;
}

// The right and lower anchors lie one past the tip's last pixel: UpRight on a tip 5 wide covers x
// - 5 to x - 1, beside the cursor's pixel.
Point AnchorOf(ConstPixelView tip) {
    switch (cursorAnchor) {
    case CursorAnchor::UpLeft: return {0, 0};
    case CursorAnchor::UpRight: return {tip.width, 0};
    case CursorAnchor::DownLeft: return {0, tip.height};
    case CursorAnchor::DownRight: return {tip.width, tip.height};
    default: return TipCenter(tip);
    }
}

ConstPixelView ChosenTexture() {
    return paperTexture != 0 && paperTextureBits ? paperTextureBits.Pixels().TopDown() : PixelView{};
}

}  // namespace

Ink RoleInk(ColorRole role) {
    const Slot& slot = ActiveSlot();
    return {slot.IsTrueColor() ? slot.RolePixel(role) : PaletteInk(slot.slotColorIndex[role]), true};
}

Ink SideInk(ImageColor color) {
    return {ActiveSlot().IsTrueColor() ? ToBgr(color.rgb) : PaletteInk(color.index)};
}

std::optional<PaintContext> BeginBrushPaint(const ToolBrush& brush, Ink ink, Picture* floating) {
    if (!brush.tip)
        return std::nullopt;
    const ConstPixelView tip = brush.tip.Pixels().TopDown();
    const BrushSettings& settings = brush.settings;
    // `floating` goes before maskPaintMode: when both are set, the floating pixels are painted.
    if (floating)
        return PaintContext({floating->Pixels().TopDown(), floating->Mask().TopDown()}, ink, settings.function, tip,
                            settings.step);
    // Mask painting ignores the brush's ink and function and writes the value of maskPaintAdd.
    if (maskPaintMode)
        return PaintContext({ActiveLayer().layerMask().TopDown()}, {Gray(maskPaintAdd)}, BrushFunction::Normal, tip,
                            settings.step);
    return PaintContext(ActiveLayerTarget(), ink, settings.function, tip, settings.step);
}

Rect ExtendStroke(Stroke& stroke, Point to) {
    const ToolBrush& brush = toolSettings[stroke.slot];
    std::optional<PaintContext> context = BeginBrushPaint(brush, RoleInk(penRole));
    if (!context)
        return {};
    // The first segment has no counter yet and starts from the context's own.
    context->stepCounter = stroke.stepCounter.value_or(context->stepCounter);
    if (stroke.slot == airbrushSlot)
        SprayAirBrushLine(*context, stroke.strokeLastPoint, to, brush.settings.opacity, ChosenTexture());
    else
        StrokeBrushLine(*context, stroke.strokeLastPoint, to, AnchorOf(context->brushSource));
    stroke.strokeLastPoint = to;
    stroke.stepCounter = context->stepCounter;
    CompositeArea(context->touched);
    return context->touched;
}

void RecordPainting(ToolSlot slot, UndoOp op) {
    const bool nothingToRestore =
        slot != airbrushSlot && toolSettings[slot].settings.function == BrushFunction::Erase && MarkIsCurrentStep();
    // Even then a mask may have been painted or a shape filled.
    if (nothingToRestore)
        std::ignore = EnsureCurrentStep();
    else
        RecordUndo(op);
}
