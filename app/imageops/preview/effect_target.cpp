/*
 * Each function here asks floatActive() anew and then works on either the floating selection or
 * the active layer, so a selection must neither start nor end between BeginEffect and the closing
 * call. The before picture is floatOrigPicture for a selection and the undo snapshot of the active
 * layer otherwise. Both endings settle the pixels first and then show them; CommitEffect records
 * its step last.
 */
#include "app/imageops/preview/effect_target.h"

#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"

namespace {

// A faded selection's pixels are darkened and of no use to an effect, so its fade ends.
bool SettleSelection() {
    Picture settled = floatPicture.Clone();
    // The clone keeps the mask of the picture on show; during a fade its pixels are replaced by
    // the unfaded ones.
    if (settled && fadeLevel > 0)
        CopyPixels(floatOrigPicture.Pixels(), settled.Pixels());
    return RestartSelection(std::move(settled));
}

}  // namespace

bool BeginEffect(EffectScope scope) {
    if (!HasImage())
        return false;
    if (scope == EffectScope::Layer)
        DropSelection(DropMode::Keep);
    // A layer needs a current undo step, because BeforePicture reads its snapshot and RevertEffect
    // restores it.
    return floatActive() ? SettleSelection() : EnsureCurrentStep();
}

const Picture& BeforePicture() {
    return floatActive() ? floatOrigPicture : CurrentSnapshot(ActiveSlot().activeLayer);
}

Picture& AfterPicture() {
    return EditedPicture();
}

void ShowEffectColors() {
    if (!floatActive())
        CoverUsedIndexes(Rect::Of(ActiveSlot().slotSize()));
    PaletteFromColorTable();
    if (!ActiveSlot().IsTrueColor())
        RefreshPaletteBar();
}

void ShowEffectInImage() {
    if (floatActive())
        return RenderFloatingSelection();
    ShowEffectColors();
    ShowNewLayout();
}

void RevertEffect() {
    if (floatActive())
        UndoSelectionDeform();
    else
        UndoStep(UndoAction::Restore);
}

void KeepEffect() {
    // Stretching and fading start from the reference copy, and would otherwise throw the effect away.
    if (floatActive() && !floatDeformed) {
        CopyPixels(floatPicture.Pixels(), floatOrigPicture.Pixels());
        CopyPixels(floatPicture.Mask(), floatOrigPicture.Mask());
    }
    ShowEffectInImage();
}

void CommitEffect(UndoOp op) {
    KeepEffect();
    RecordUndo(op);
}

void CancelEffect() {
    RevertEffect();
    ShowEffectInImage();
}
