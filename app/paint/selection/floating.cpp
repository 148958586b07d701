/*
 * Draws the floating selection straight into the active layer and the display, and keeps the layer
 * pixels it covers. A change of place or pixels has a fixed order: TakeOff puts the kept pixels
 * back, the state changes, and PutOn keeps what lies there now and draws again. SelectionPause
 * stretches the middle step over a scope, and a shared depth counter lets only the outermost pause
 * take off and redraw. New buffers are allocated before the old ones are touched, so a shortage of
 * memory leaves the current selection alone.
 */
#include "app/paint/selection/floating.h"

#include "app/paint/selection/notify.h"
#include "app/paint/selection/selection_pixels.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

// What lay under the selection where it was drawn. It knows its own place, so taking the selection off does not depend
// on what has become of floatPicture, floatPos or the active layer since.
struct {
    Dib pixels;  // of the selection's size, so that drawing never allocates
    Rect area;   // in the image; empty while the selection is off
    int layer = 0;

    // The used part starts at the buffer's own corner, wherever the selection is cut off by the
    // image's edge. One 100 pixels wide at x = -30 covers image columns 0 to 69, and these are
    // kept in columns 0 to 69.
    PixelView Kept() { return pixels.Pixels().Part(Rect::Of(area.Extent())); }
} floatWorkBits;

int pauseDepth = 0;

// The part of the image that the selection lies on, in each of the buffers that have to do with it.
struct Footprint {
    Rect area;
    ConstPixelView pixels;
    MaskView mask;
    PixelView layer, display;
    MaskView protection;
};

std::optional<Footprint> FindFootprint() {
    Slot& slot = ActiveSlot();
    const Rect area = Intersection(floatRect(), Rect::Of(slot.slotSize()));
    if (area.Empty())
        return std::nullopt;
    // The same area counted from the selection's corner: with floatPos (-30, 10), an area that
    // starts at (0, 10) in the image starts at (30, 0) in the picture.
    const Rect part = area.Moved(Point{} - floatPos);
    return Footprint{area,
                     floatPicture.Pixels().TopDown().Part(part),
                     floatPicture.Mask().TopDown().Part(part),
                     ActiveLayer().layerBits().TopDown().Part(area),
                     slot.Display().TopDown().Part(area),
                     slot.MainLayer().layerMask().TopDown().Part(area)};
}

SelectionLook CurrentLook() {
    const Slot& slot = ActiveSlot();
    SelectionLook look{.transparent = {}, .fadeLevel = fadeLevel, .highestIndex = slot.HighestIndex()};
    if (slot.transparentEnabled)
        look.transparent = slot.RolePixel(transparentRole);
    return look;
}

void PutOn() {
    const std::optional<Footprint> at = FindFootprint();
    if (!at)
        return;
    // The area has to be set before the copy, because Kept() takes its size from it.
    floatWorkBits.area = at->area;
    floatWorkBits.layer = ActiveSlot().activeLayer;
    CopyPixels(at->layer, floatWorkBits.Kept());
    DrawSelectionPixels(at->pixels, at->mask, CurrentLook(), at->layer, at->display, at->protection);
    CoverUsedIndexes(at->area);
}

// The display is blended anew and not put back, as the layers' looks may have changed in the meantime.
void TakeOff() {
    if (floatWorkBits.area.Empty())
        return;
    CopyPixels(floatWorkBits.Kept(),
               ActiveSlot().layers[floatWorkBits.layer].layerBits().TopDown().Part(floatWorkBits.area));
    CompositeArea(std::exchange(floatWorkBits.area, {}));
}

// Taking off comes first even if nothing moved, or PutOn would keep the selection's own pixels as
// the background.
void Redraw() {
    TakeOff();
    PutOn();
}

void EraseFootprint() {
    if (const std::optional<Footprint> at = FindFootprint())
        FillUnmasked(at->layer, ActiveSlot().RolePixel(brushRole), at->mask, at->protection);
}

void EndFade() {
    if (std::exchange(fadeLevel, 0) != 0)
        ResetFadeTrackbar();
}

// Only while the selection is off the image.
void Install(PreparedSelection selection) {
    floatPicture = std::move(selection.picture);
    floatOrigPicture = std::move(selection.reference);
    floatWorkBits.pixels = std::move(selection.workBits);
    floatWorkBits.area = {};
    floatDeformed = false;
    EndFade();
    ResetDegreesTrackbar();
}

void TakeReferenceCopy(PreparedSelection& selection) {
    CopyPixels(selection.picture.Pixels(), selection.reference.Pixels());
    CopyPixels(selection.picture.Mask(), selection.reference.Mask());
}

}  // namespace

Rect selectionRect() {
    return floatActive() ? ActiveSlot().view.ToWindow(floatRect()) : Rect{};
}

void DropSelection(DropMode mode) {
    if (!floatActive())
        return;
    // Inside a pause the selection is off the image, so the modes that leave a mark on the layer
    // have to draw it once more before it is released.
    if (mode == DropMode::Discard || mode == DropMode::BeforeUndo)
        TakeOff();
    else if (pauseDepth > 0)
        Redraw();
    if (mode == DropMode::Cut)
        EraseFootprint();

    // This clears the saved area without putting the pixels back. With Keep, what is drawn in the
    // layer thereby becomes part of it.
    ForgetSelection();
    if (mode != DropMode::BeforeUndo)
        RecordUndo(UndoOp::DropSelection);
    ShowEdit();
}

void ForgetSelection() {
    if (!floatActive())
        return;
    Install({});
    SelectionEnded();
}

// The reference copy gets its room here but not its pixels. TakeReferenceCopy fills it later, so
// changes made to the picture in between are in both.
std::optional<PreparedSelection> PrepareSelection(Picture picture) {
    if (picture) {
        Picture reference = Picture::Like(picture.dib.header, picture.Extent());
        Dib under = Dib::Like(picture.dib.header, picture.Extent());
        if (reference && under)
            return PreparedSelection{std::move(picture), std::move(reference), std::move(under)};
    }
    ReportOutOfMemory();
    return std::nullopt;
}

void StartSelectionEdit(PreparedSelection selection, Point position) {
    DropSelection(DropMode::Keep);
    SelectionStarting();
    TakeReferenceCopy(selection);
    Install(std::move(selection));
    floatPos = position;
    // The caller may just have cut a hole into the layer, so the display is blended anew before
    // the selection is drawn over it.
    CompositeLayers();
    RenderFloatingSelection();
}

bool StartSelectionEdit(Picture picture, Point position) {
    std::optional<PreparedSelection> selection = PrepareSelection(std::move(picture));
    if (selection)
        StartSelectionEdit(std::move(*selection), position);
    return selection.has_value();
}

SelectionPause::SelectionPause() {
    if (pauseDepth++ == 0)
        TakeOff();
}

SelectionPause::~SelectionPause() {
    // The count drops first, as RenderFloatingSelection draws only at depth 0. With two nested
    // pauses it goes 1, 2, 1, 0, and only the last step draws.
    if (--pauseDepth == 0)
        RenderFloatingSelection();
}

bool ReplaceSelection(Picture picture) {
    Dib under = picture ? Dib::Like(picture.dib.header, picture.Extent()) : Dib{};
    if (!under) {
        ReportOutOfMemory();
        return false;
    }
    // From here nothing can fail. The old work bits must be back in the layer before they are
    // replaced, and the pause's end draws the new picture with the fade already at 0.
    const SelectionPause pause;
    floatPicture = std::move(picture);
    floatWorkBits.pixels = std::move(under);
    floatDeformed = true;
    EndFade();
    return true;
}

bool RestartSelection(Picture picture) {
    std::optional<PreparedSelection> selection = PrepareSelection(std::move(picture));
    if (!selection)
        return false;
    const SelectionPause pause;
    TakeReferenceCopy(*selection);
    Install(std::move(*selection));
    return true;
}

void MoveSelection(Point position) {
    // The old place needs repainting too: a selection 20 pixels wide that moves from x = 10 to x =
    // 15 repaints columns 10 to 34, besides its frame.
    const Rect before = floatRect();
    floatPos = position;
    Redraw();
    RepaintSelectionArea(Union(before, floatRect()));
}

void RenderFloatingSelection() {
    if (!floatActive())
        return;
    if (pauseDepth == 0)
        Redraw();
    RepaintSelectionWindow();
}
