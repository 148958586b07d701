// Moves and stretches the floating selection with the mouse, and carries it into other image windows.

#include "app/paint/selection/conversion.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/gestures.h"
#include "app/paint/selection/transforms.h"
#include "app/paint/tools/capture.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/view/image_window.h"
#include "common/win/window.h"
#include "libs/msgtext/msgtext.h"

namespace {

bool SelectionInView() {
    const Rect frame = selectionRect(), view = ActiveSlot().view.viewRect;
    return frame.Right() > view.x && frame.x < view.Right() && frame.Bottom() > view.y && frame.y < view.Bottom();
}

Point MapPoint(HWND from, HWND to, Point point) {
    POINT mapped{point.x, point.y};
    MapWindowPoints(from, to, &mapped, 1);
    return {mapped.x, mapped.y};
}

// The other image whose client area shows at this point of the window.
std::optional<int> OtherSlotAt(HWND window, Point point) {
    const Point place = MapPoint(window, mdiClient, point);
    // Where no child window lies under the point, this gives the MDI client itself, so
    // SlotOfWindow still has to tell whether it is an image window.
    const HWND other = ChildWindowFromPointEx(mdiClient, {place.x, place.y}, CWP_SKIPINVISIBLE);
    if (other == window || IsIconic(other) || !ClientRect(other).Contains(MapPoint(window, other, point)))
        return std::nullopt;
    return SlotOfWindow(other);
}

// The selection arrives as it was lifted or last applied, centred on the mouse, and the drag goes on there.
void DropSelectionOnWindow(HWND window, Point point, int slot) {
    ReleaseSelection();
    Slot& target = slots[slot];
    // Converted while the old selection still floats: when memory is short, that one stays where
    // it is and only the drag has ended.
    std::optional<PreparedSelection> selection = PrepareSelection(ConvertForImage(floatOrigPicture, target));
    if (!selection)
        return;
    // Must come before the other image is activated, since taking the selection off restores
    // pixels in the active slot.
    DropSelection(DropMode::Discard);
    ActivateImage(slot);

    // The mouse at image point (200, 150) and a selection of 100 by 60 give a top-left corner of
    // (150, 120).
    const Point mouse = MapPoint(window, target.slotWindow, point);
    const Size size = selection->picture.Extent();
    StartSelectionEdit(std::move(*selection), target.view.ToImage(mouse) - Point{size.width / 2, size.height / 2});
    BeginSelectionDrag(target.slotWindow, mouse, Grip::Whole);
}

}  // namespace

void BeginSelectionDrag(HWND window, Point point, Grip grip) {
    BeginCaptureDC(window);
    selectionGrab = {grip, floatRect(), ActiveSlot().view.ToImage(point)};
}

void DragSelection(HWND window, Point point) {
    // Needs a grab in progress. In a zoomed view several mouse positions can fall on one image
    // pixel, and the test below then saves a redraw.
    const Rect place = selectionGrab->DraggedTo(ActiveSlot().view.ToImage(point));
    if (place == floatRect())
        return;
    if (selectionGrab->grip != Grip::Whole) {
        if (!FitSelectionToView(place))
            ReleaseSelection();
        return;
    }
    MoveSelection(place.Origin());
    // Both must hold: the mouse is over another image, and nothing of the selection shows in its
    // own view any more.
    if (const std::optional<int> other = OtherSlotAt(window, point); other && !SelectionInView())
        DropSelectionOnWindow(window, point, *other);
}

void EndSelectionDrag() {
    // The capture ends before the question, so that the message box gets the mouse.
    ReleaseSelection();
    if (SelectionInView())
        return;
    // The message box handles messages while it is open, so whether a selection still floats is
    // checked again afterwards. If it stays, it moves to the corner of the visible part.
    if (ZelMessages(MessageOwner(), MSG_REMOVE_SELECTION, nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES)
        DropSelection(DropMode::Discard);
    else if (floatActive())
        MoveSelection(ActiveSlot().view.viewScroll.Origin());
}

void ReleaseSelection() {
    // Emptying the grab in the same step makes a second call harmless, and the capture is ended
    // once for each drag.
    if (std::exchange(selectionGrab, {}))
        EndCaptureDC();
}
