/*
 * Changes the floating selection through two pictures: floatOrigPicture is the reference, and
 * floatPicture is the one being worked on. Resizing and fading compute from the reference each
 * time, so repeated changes do not pile up rounding losses. Applying a deformation trims the
 * working picture and starts the selection again from it. Without a floating selection, undo and
 * apply turn to the undo steps of the image instead.
 */
#include "app/paint/selection/transforms.h"

#include "app/paint/selection/conversion.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/notify.h"
#include "app/paint/selection/selection_pixels.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

constexpr int longestSide = 300'000;

// In window pixels.
constexpr Point viewMargin{16, 16};

// The trackbars go back even if there is no image or the step fails; only the new layout depends
// on success.
void SettleLayers(UndoAction action) {
    ResetDegreesTrackbar();
    ResetFadeTrackbar();
    if (HasImage() && UndoStep(action) != UndoResult::Failed)
        RelayoutImage(activeSlot);
}

bool ReturnToReference() {
    // A clone goes in, so later work on floatPicture cannot touch the reference. On failure the
    // deformed flag and the trackbar stay as they were.
    if (!ReplaceSelection(floatOrigPicture.Clone()))
        return false;
    floatDeformed = false;
    ResetDegreesTrackbar();
    return true;
}

// A selection that has changed its shape outside the view would be hard to find again.
void PullIntoView() {
    // The test is made in window pixels, but floatPos counts image pixels, hence ToImage. Each
    // axis is settled alone: if viewRect starts at x 0, a corner at x 5 lies left of 16 and moves
    // to the image point under 16, while y may stay.
    const Viewport& view = ActiveSlot().view;
    const Rect reach = view.viewRect.Moved(viewMargin);
    const Point corner = selectionRect().Origin(), inView = view.ToImage(reach.Origin());
    if (corner.x < reach.x || corner.x > reach.Right())
        floatPos.x = inView.x;
    if (corner.y < reach.y || corner.y > reach.Bottom())
        floatPos.y = inView.y;
}

bool TrimAndApply() {
    // A picture whose mask is set everywhere has empty bounds; it is then taken whole instead of
    // being cropped to nothing.
    const Rect inside = UnmaskedBounds(floatPicture.Mask().TopDown());
    const SelectionPause pause;
    if (!RestartSelection(inside.Empty() ? floatPicture.Clone() : CropPicture(floatPicture, inside)))
        return false;
    PullIntoView();
    return true;
}

}  // namespace

void UndoSelectionDeform() {
    if (floatActive())
        ReturnToReference();
    else
        SettleLayers(UndoAction::Restore);
}

void ApplySelectionDeform() {
    if (floatActive())
        TrimAndApply();
    else
        SettleLayers(UndoAction::RecordAgain);
}

bool ResizeSelection(Size size) {
    if (!floatActive())
        return false;
    // One bad side rejects both: 0 by 50 gives the reference size, not 1 by 50. Sides of 1 and of
    // longestSide still pass.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > longestSide)
        size = floatOrigPicture.Extent();
    if (!ReplaceSelection(StretchSelection(floatOrigPicture, size)))
        return false;
    ResetDegreesTrackbar();
    return true;
}

bool FitSelectionToView(Rect place) {
    const SelectionPause pause;
    if (!ResizeSelection(place.Extent()))
        return false;
    // Moved only once the resize has worked, so a failure leaves size and place alone.
    floatPos = place.Origin();
    return true;
}

void FadeSelection(int level) {
    if (!floatActive() || !ActiveSlot().IsTrueColor())
        return;
    const SelectionPause pause;
    // DarkenPixels needs two pictures of one size, so a deformed selection first becomes a copy of
    // the reference again.
    if (floatDeformed && !ReturnToReference())
        return ResetFadeTrackbar();
    fadeLevel = level;
    DarkenPixels(floatOrigPicture.Pixels(), floatPicture.Pixels(), level);
}

void ExpandSelectionCanvas(Size canvas, Point place) {
    if (!floatActive())
        return;
    const SelectionPause pause;
    // Trimming can shorten the picture, and its bottom edge is to stay put. With place.y 10 and
    // height 40 the bottom is 50; trimmed to height 30, the picture goes to y 20.
    const int bottom = place.y + floatPicture.Extent().height;
    if (!TrimAndApply())
        return;
    place.y = bottom - floatPicture.Extent().height;
    ReplaceSelection(PlaceOnCanvas(floatPicture, canvas, place, ActiveSlot().RolePixel(brushRole), insideSelection));
}

bool FloatPicture(Picture picture, Point position) {
    // Prepared before the old selection is dropped, so that a failure here costs the user nothing.
    std::optional<PreparedSelection> selection = PrepareSelection(std::move(picture));
    if (!selection)
        return false;
    DropSelection(DropMode::Discard);
    StartSelectionEdit(std::move(*selection), position);
    return true;
}

bool FloatBitmap(const Dib& dib, Point position) {
    // HasImage comes first because the conversion takes its target format from the active slot.
    return HasImage() && FloatPicture(Picture::From(ConvertForImage(dib, ActiveSlot())), position);
}
