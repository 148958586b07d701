/*
 * Renders a text in the brush colour and floats it over the active image. The picture takes its
 * format from the main layer, gets its effects while it is still a plain picture, and only then
 * becomes the selection.
 */
#include "app/paint/text/text_selection.h"

#include "app/imageops/effects/animation.h"
#include "app/paint/selection/floating.h"
#include "app/paint/text/text_pixels.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"

namespace {

// The effects tell the letters from the background by this colour.
void SetTransparentColor(Slot& slot, Bgr paper) {
    // A palette image stores only the index, which is the first byte of the pixel.
    if (slot.IsTrueColor())
        slot.slotColorRgb[transparentRole] = ToColorRef(paper);
    else
        slot.slotColorIndex[transparentRole] = paper.blue;
    RefreshPaletteBar();
}

bool ApplyTextEffects(Picture& picture, const TextEffects& effects) {
    // Hollow text skips the sweep, as its strokes have just been masked, and it always gets the
    // outline, without which hardly anything would show.
    if (effects.transparentText)
        HollowText(picture);
    else if (effects.animColors && !ApplyAnimations(picture, MaskKind::Selection, AnimationMode::Sweep))
        return false;
    const bool border = effects.transparentText || effects.addBorder;
    return !border || ApplyAnimations(picture, MaskKind::Selection, AnimationMode::Outline);
}

}  // namespace

bool RenderTextToPaste(const std::string& text, HFONT font, const TextEffects& effects) {
    const Size size = MeasureText(text, font);
    if (text.empty() || size.width == 0)
        return false;
    DropSelection(DropMode::Keep);

    Slot& slot = ActiveSlot();
    // Paper must differ from ink, or the effects could not tell them apart: ink Gray(0) gets paper
    // Gray(1), any other ink gets Gray(0).
    const Bgr ink = slot.RolePixel(brushRole), paper = Gray(ink == Gray(0) ? 1 : 0);
    Picture picture = Picture::Like(slot.MainLayer().layerHeader(), size);
    if (!picture || !DrawTextPicture(text, font, ink, paper, picture)) {
        ReportOutOfMemory();
        return false;
    }
    SetTransparentColor(slot, paper);
    return ApplyTextEffects(picture, effects) && StartSelectionEdit(std::move(picture), slot.view.viewScroll.Origin());
}
