/*
 * Runs the library's animation effect on the floating selection or the active layer. AnimateImage
 * opens the effect, has ApplyAnimations work on the new picture and commits it if that succeeds.
 * The two kinds of picture differ in their mask: a selection's is copied into a padded bitmap and
 * back, a layer's is handed over directly. Both then meet in Animate, which gathers the options
 * and colours for the library call.
 */
#include "app/imageops/effects/animation.h"

#include "app/imageops/preview/effect_target.h"
#include "app/paint/selection/floating.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "common/win/header_block.h"

namespace {

// The callers pass one of the two masks and null for the other. The depth comes from the active
// slot rather than from `dib`, so the two must agree.
bool Animate(Dib& dib, uint8_t* selectionMask, uint8_t* layerMask, AnimationMode mode, ImageColor transparent) {
    const Slot& slot = ActiveSlot();
    const ImageColor outline = RoleColor(penRole), from = animColors[animFrom], to = animColors[animTo];
    // The options may have been chosen on an image with more colours.
    const auto indexOf = [&](ImageColor color) { return std::min(color.index, slot.HighestIndex()); };
    const auto [red, green, blue] = animIncrease;
    const auto [begin, step, end] = statusProgress;
    // Colours go in both as palette indices and as RGB values. An index is limited to the image's
    // highest: 200 becomes 15 where the highest is 15.
    return ZelAnimations(HeaderBlock(std::as_const(dib.header)), slot.slotBpp, dib.bits.data(), selectionMask,
                         layerMask, animSide, animArea, indexOf(outline), indexOf(transparent), indexOf(from),
                         indexOf(to), red, green, blue, outline.rgb, transparent.rgb, from.rgb, to.rgb, mode,
                         slot.activeLayer > 0, begin, step, end);
}

// The library wants a selection's mask with padded rows.
bool AnimateSelection(Picture& picture, AnimationMode mode, ImageColor transparent) {
    // Rows of an 8-bit bitmap are padded to a multiple of four bytes, so a row 5 pixels wide takes
    // 8.
    Dib mask = Dib::Allocate(picture.Extent().width, picture.Extent().height, 8);
    if (!mask)
        return false;
    CopyPixels(picture.Mask(), mask.Pixels());
    if (!Animate(picture.dib, mask.bits.data(), nullptr, mode, transparent))
        return false;
    // Brings back what the effect did to the mask. After a failure this is skipped, and the
    // picture keeps its old mask.
    CopyPixels(mask.Pixels(), picture.Mask());
    return true;
}

bool AnimateLayer(Picture& layer, AnimationMode mode, ImageColor transparent) {
    // A named object, so that it lasts through the call below and ends when the function returns.
    const RevealingPaint revealing;
    return Animate(layer.dib, nullptr, layer.mask.data(), mode, transparent);
}

}  // namespace

bool ApplyAnimations(Picture& picture, MaskKind mask, AnimationMode mode, ImageColor transparent) {
    const bool applied = mask == MaskKind::Selection ? AnimateSelection(picture, mode, transparent)
                                                     : AnimateLayer(picture, mode, transparent);
    // Any failure is reported as a lack of memory, here and for both kinds, so callers need not
    // tell the user again.
    if (!applied)
        ReportOutOfMemory();
    return applied;
}

void AnimateImage(AnimationMode mode, ImageColor transparent) {
    // The order matters: the picture is fetched only after BeginEffect has succeeded, and
    // CommitEffect is reached only if the effect was applied. The mask kind follows floatActive,
    // to suit a scope that covers either a selection or a layer.
    if (BeginEffect(EffectScope::SelectionOrLayer) &&
        ApplyAnimations(AfterPicture(), floatActive() ? MaskKind::Selection : MaskKind::Layer, mode, transparent))
        CommitEffect(mode == AnimationMode::Sweep ? UndoOp::Edit : UndoOp::BracketBorder);
}
