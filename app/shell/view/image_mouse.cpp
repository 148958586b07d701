/*
 * Turns the mouse messages of an image window into tool events, hover feedback and activation. A
 * button press first makes its window the active image and only then reaches the tool; moves and
 * releases count only in the image that is already active. While mouseCaptured is set they go to
 * the tool, otherwise they just hover.
 */
#include "app/shell/view/image_mouse.h"

#include "app/paint/selection/gestures.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/status_bar.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/rulers.h"
#include "app/shell/view/view_options.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

bool IsActiveImage(HWND window) {
    return window == ActiveSlot().slotWindow;
}

// One coordinate is enough, so the corner between the rulers counts too, as does a drag beyond the
// window's left or top edge, where coordinates are negative.
bool IsOnRuler(Point point) {
    return point.x < rulerOffset() || point.y < rulerOffset();
}

bool TakeFocus(HWND window) {
    const std::optional<int> slot = SlotOfWindow(window);
    if (slot) {
        ActivateImage(*slot);
        SetFocus(window);
    }
    return slot.has_value();
}

// The image coordinates under the mouse.
void ShowDragSize(Point point) {
    const Point pixel = ActiveSlot().view.ToImage(point);
    SetStatusText(StatusPart::Position, Format("%d x %d", pixel.x, pixel.y));
}

void FollowMouse(HWND window, Point point, MouseEvent event) {
    if (mouseCaptured)
        ToolMouseEvent(window, point, event);
    else
        HoverImageWindow(point);
}

}  // namespace

LRESULT MsgImageSetCursor(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Outside the client area the default procedure must choose, or the sizing cursors of the
    // border would be lost.
    if (LOWORD(lparam) != HTCLIENT || !IsActiveImage(window) || IsOnRuler(CursorPosition(window)))
        return DefMDIChildProc(window, message, wparam, lparam);
    SetCursor(CurrentToolCursor());
    return TRUE;
}

LRESULT MsgImageMouseMove(HWND window, UINT, WPARAM keys, LPARAM lparam) {
    // The system makes moves up when windows come and go. One without the button is no part of a drag.
    // Only an open outline goes on between clicks.
    const bool stray = mouseCaptured && !OutlineOpen() && !(keys & MK_LBUTTON);
    if (!IsActiveImage(window) || barDragActive || stray)
        return 0;
    const Point point = MousePoint(lparam);
    if (!IsOnRuler(point)) {
        if (rulersShown)
            TrackRulerCursor(window, point);
        ShowDragSize(point);
    }
    // The tool gets the move even over a ruler, so that a drag doesn't halt there.
    FollowMouse(window, point, MouseEvent::Move);
    PaintEyeView(point);
    return 0;
}

LRESULT MsgImageLButtonDown(HWND window, UINT, WPARAM, LPARAM lparam) {
    // Activation has to come first: it ends the capture and the crop of the image that is left,
    // and the press then starts afresh in this one.
    if (!TakeFocus(window))
        return 0;
    if (currentTool != Tool::Crop)
        CancelCrop();
    ToolMouseEvent(window, MousePoint(lparam), MouseEvent::LeftDown);
    return 0;
}

LRESULT MsgImageLButtonUp(HWND window, UINT, WPARAM, LPARAM lparam) {
    if (IsActiveImage(window))
        FollowMouse(window, MousePoint(lparam), MouseEvent::LeftUp);
    return 0;
}

LRESULT MsgImageRButtonDown(HWND window, UINT, WPARAM keys, LPARAM lparam) {
    // TakeFocus stands first in the condition, so a right press with Ctrl still activates the
    // window, though the tool doesn't hear of it.
    if (TakeFocus(window) && !(keys & MK_CONTROL))
        ToolMouseEvent(window, MousePoint(lparam), MouseEvent::RightDown);
    return 0;
}

LRESULT MsgImageCaptureChanged(HWND window, UINT, WPARAM, LPARAM newOwner) {
    // The new owner is null when the capture was just released, which ends the tool's work too.
    // The window taking the capture again from itself does not.
    if (mouseCaptured && IsActiveImage(window) && reinterpret_cast<HWND>(newOwner) != window)
        EndToolCapture();
    return 0;
}
