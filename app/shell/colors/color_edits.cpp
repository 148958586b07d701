/*
 * Applies colour shifts, new colour tables and mask fills to the active image and brings the
 * display up to date. Pixel work goes to the picture that EditedPicture picks, the floating
 * selection before the active layer. Whoever changes the colour table does so first and then calls
 * ShowNewColorTable, or RecordNewColorTable for an undo step.
 */
#include "app/shell/colors/color_edits.h"

#include "app/paint/selection/floating.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "common/pixels/color_match.h"

Picture& EditedPicture() {
    return floatActive() ? floatPicture : ActiveLayer().picture;
}

void ShiftImageColors(ColorShift shift) {
    Slot& slot = ActiveSlot();
    const SelectionPause pause;
    Picture& target = EditedPicture();
    // The mask of an upper layer hides pixels and does not protect them.
    const MaskView mask = slot.activeLayer == 0 ? MaskView(target.Mask()) : MaskView{};
    ShiftPixels(target.Pixels(), mask, shift, slot.HighestIndex(), statusProgress);
    slot.slotModified = true;
    ShowEdit();
}

void ShowNewColorTable() {
    Slot& slot = ActiveSlot();
    // The floating pixels and their original copy carry colour tables of their own, which would
    // otherwise keep the old colours.
    if (floatActive())
        for (Picture* picture : {&floatPicture, &floatOrigPicture})
            std::ranges::copy(slot.Colors(), picture->dib.header.colors);
    slot.slotModified = true;
    PaletteFromColorTable();
    RefreshPaletteBar();
    ShowEdit();
}

void RecordNewColorTable() {
    // A selection that still floats is no part of the step.
    const SelectionPause pause;
    RecordUndo(UndoOp::Edit);
    ShowNewColorTable();
}

void FillMaskByColor(ImageColor color, int tolerance, uint8_t value) {
    const SelectionPause pause;
    Picture& target = EditedPicture();
    // Gray puts the index into all three channels, so one matching routine serves both kinds of
    // image: index 7 is looked for as 7, 7, 7.
    const Bgr wanted = ActiveSlot().IsTrueColor() ? ToBgr(color.rgb) : Gray(color.index);
    MaskMatchingPixels(target.Pixels(), target.Mask(), wanted, tolerance, value);
    if (floatActive())
        return;
    RecordUndo(UndoOp::Edit);
    ShowEdit();
}
