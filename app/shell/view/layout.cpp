/*
 * Lays out an image window: its title, size, scroll bars and the part of the image it shows.
 * LayoutImageWindow works from the outside in, since each step needs the result of the one before:
 * window size, then scroll bars, then the view in the area that remains, then painting. Size
 * messages and zoom changes come in there, while scrolling takes the shorter way through ScrollTo.
 * Scroll positions are in image pixels, areas in window pixels.
 */
#include "app/shell/view/layout.h"

#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/frame.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/rulers.h"
#include "app/shell/view/view_options.h"
#include "common/pixels/view_geometry.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// Up during a layout, whose changes to the window and its scroll bars send size messages of their own.
bool layoutBusy = false;

// The focus of the last zoom.
Point layoutScroll;

Size ScrollBarSize() {
    return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
}

// What an image window has beyond its view and its scroll bars.
Size Surround() {
    return {childFrameMetrics.frameWidth + rulerOffset(), childFrameMetrics.frameHeight + rulerOffset()};
}

// The client area less the rulers.
Rect ViewArea(HWND window) {
    const Rect client = ClientRect(window);
    return Rect::FromEdges(rulerOffset(), rulerOffset(), client.width, client.height);
}

// Keeps the window where it is, but moves it in from beyond the left or top edge, and limits it to
// the room right of and below that place. In an MDI client of 800 x 600, a window at (-20, 30)
// goes to (0, 30) and gets at most 800 x 570.
void FitWindowToZoom(int slot) {
    const HWND window = slots[slot].slotWindow;
    const Rect client = WindowRect(mdiClient);
    const Point offset = WindowRect(window).Origin() - client.Origin();
    const Point place{std::max(offset.x, 0), std::max(offset.y, 0)};
    PlaceWindow(window, Rect::At(place, FittedWindowSize(slot, {client.width - place.x, client.height - place.y})));
}

void ShowNeededScrollBars(Slot& slot) {
    const Size bars = ScrollBarSize();
    const Rect area = ViewArea(slot.slotWindow);
    const LONG style = GetWindowLong(slot.slotWindow, GWL_STYLE);
    // The bars now shown are added back, so the decision rests on the room without bars and
    // doesn't depend on the present state. An area 383 wide beside a 17 pixel bar counts as 400.
    const Size room{area.width + (style & WS_VSCROLL ? bars.width : 0),
                    area.height + (style & WS_HSCROLL ? bars.height : 0)};
    // Width is taken by the vertical bar and height by the horizontal one, hence the crossing
    // below.
    const Size taken = ScrollBarRoom(slot.view.ToWindow(slot.slotSize()), room, bars);
    auto& shown = slot.scrollBarsShown;
    shown = {.horizontal = taken.height > 0, .vertical = taken.width > 0};
    // Each change of the frame lays the window out anew, so both bars change at once where they can.
    if (shown.horizontal == shown.vertical) {
        ShowScrollBar(slot.slotWindow, SB_BOTH, shown.horizontal);
    } else {
        ShowScrollBar(slot.slotWindow, SB_HORZ, shown.horizontal);
        ShowScrollBar(slot.slotWindow, SB_VERT, shown.vertical);
    }
}

// With a range of 0 to length - 1 and a page, the system stops the thumb at length - page: for 500
// pixels and a page of 200, at 300. A hidden bar gets zeros throughout, an empty range that
// doesn't bring it back.
void SetScrollBar(HWND window, int bar, bool shown, int length, int page, int position) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    if (shown) {
        info.nMax = length - 1;
        info.nPage = std::max(page, 1);
        info.nPos = position;
    }
    SetScrollInfo(window, bar, &info, TRUE);
}

void UpdateVisibleRect(Slot& slot, Point scroll) {
    const Rect area = ViewArea(slot.slotWindow);
    const Size size = slot.slotSize(), page = slot.view.ToImage(area.Extent());
    slot.view = FitViewport(size, slot.view.slotZoom, area, scroll);
    // Read back from the view, so that the bars show the position FitViewport has settled on and
    // not the one asked for.
    scroll = slot.view.viewScroll.Origin();
    SetScrollBar(slot.slotWindow, SB_HORZ, slot.scrollBarsShown.horizontal, size.width, page.width, scroll.x);
    SetScrollBar(slot.slotWindow, SB_VERT, slot.scrollBarsShown.vertical, size.height, page.height, scroll.y);
}

void ScrollTo(int slot, Point scroll) {
    const Rect before = slots[slot].view.viewScroll;
    UpdateVisibleRect(slots[slot], scroll);
    // A request that leaves the visible part as it was, such as one at the end of the image, costs
    // no repaint.
    if (slots[slot].view.viewScroll != before)
        RepaintImage(slot);
}

// A message has only 16 bits for the thumb's position.
int ThumbPosition(HWND window, int bar, WORD reported) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_TRACKPOS};
    // In a range up to 70000, position 66000 would be reported as 66000 - 65536 = 464, so the full
    // value is fetched. Smaller ranges fit into the message.
    return GetScrollInfo(window, bar, &info) && info.nMax > USHRT_MAX ? info.nTrackPos : reported;
}

// Gives the position a scroll request asks for, possibly outside the image. A line request may
// carry a count in its high word, where 0 means one line. Requests not listed, such as
// SB_ENDSCROLL, keep the position.
int RequestedPosition(HWND window, int bar, int position, WPARAM request) {
    constexpr int page = 10;
    const int line = std::max<int>(HIWORD(request), 1);
    switch (LOWORD(request)) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_THUMBTRACK: return ThumbPosition(window, bar, HIWORD(request));
    default: return position;
    }
}

// A window that was zoomed while it was maximized is fitted to that zoom when it is restored.
LayoutMode NoteNewSize(Slot& slot, WPARAM type) {
    // Maximized at zoom index 3 and set to 5 since, a window gets LayoutMode::Zoom when it is
    // restored; still at 3, it gets Plain and keeps its restored size.
    const bool wasMaximized = std::exchange(slot.maximizedFlag, type == SIZE_MAXIMIZED);
    if (slot.maximizedFlag && !wasMaximized)
        slot.maximizedZoom = slot.view.slotZoom;
    const bool restored = wasMaximized && !slot.maximizedFlag;
    return restored && slot.maximizedZoom != slot.view.slotZoom ? LayoutMode::Zoom : LayoutMode::Plain;
}

}  // namespace

// The surround is taken off the room before the bars are worked out, as they compete with the view
// alone. Each side ends at the room: a view 1000 wide in a room of 800 gives 800.
Size FittedWindowSize(int slot, Size room) {
    const Size view = slots[slot].view.ToWindow(slots[slot].slotSize()), surround = Surround();
    const Size bars =
        ScrollBarRoom(view, {room.width - surround.width, room.height - surround.height}, ScrollBarSize());
    return {std::min(view.width + surround.width + bars.width, room.width),
            std::min(view.height + surround.height + bars.height, room.height)};
}

void LayoutImageWindow(int index, LayoutMode mode, Point focus) {
    Slot& slot = slots[index];
    const HWND window = slot.slotWindow;
    const BusyGuard guard(layoutBusy);
    if (!window || guard.Nested())
        return;
    // The title and the zoom display are kept current for a minimized window too; the rest needs a
    // real client area.
    SetImageWindowTitle(index);
    ShowActiveZoom();
    if (IsIconic(window))
        return;

    if (mode == LayoutMode::Zoom && fitWindowToZoom && !IsZoomed(window))
        FitWindowToZoom(index);
    ShowNeededScrollBars(slot);
    Point scroll = slot.view.viewScroll.Origin();
    if (mode == LayoutMode::Zoom) {
        layoutScroll = focus;
        // Measured from the view's old place, so this must come before UpdateVisibleRect replaces
        // the view.
        focus = focus - slot.view.viewRect.Origin();
        scroll.x += FocusScroll(focus.x, ViewArea(window).width, slot.view.slotZoom);
        scroll.y += FocusScroll(focus.y, ViewArea(window).height, slot.view.slotZoom);
    }
    UpdateVisibleRect(slot, scroll);

    EraseRulerMarks();
    // Drops the paint request left by the resizing, since the window is painted in full right here
    // and would otherwise be painted twice.
    ValidateRect(window, nullptr);
    RepaintImage(index);
}

void RelayoutImage(int slot) {
    LayoutImageWindow(slot, LayoutMode::Plain);
}

void RelayoutAllImages() {
    for (int slot = 0; slot < slotCount; ++slot)
        RelayoutImage(slot);
}

void SetImageWindowTitle(int index) {
    const Slot& slot = slots[index];
    if (!slot.slotWindow)
        return;
    const Viewport& view = slot.view;
    // Enlarged four times the title starts with View[4:1], reduced to a quarter with View[1:4].
    const std::string title =
        Format("View[%d:%d] - %s[%dx%d]", view.Enlarged() ? view.Factor() : 1, view.Enlarged() ? 1 : view.Factor(),
               slot.slotPath.c_str(), slot.slotSize().width, slot.slotSize().height);
    // Setting an unchanged title would redraw the caption for nothing.
    if (title != WindowText(slot.slotWindow))
        SetWindowText(slot.slotWindow, title.c_str());
}

void SetZoom(int zoom) {
    if (!HasImage())
        return;
    ActiveSlot().view.slotZoom = std::clamp(zoom, smallestZoom, largestZoom);
    RelayoutImage(activeSlot);
}

void ScrollImage(Point by) {
    if (ActiveSlot().slotWindow)
        ScrollTo(activeSlot, ActiveSlot().view.viewScroll.Origin() + by);
}

LRESULT MsgImageSize(HWND window, UINT message, WPARAM type, LPARAM lparam) {
    // The default procedure has to see each size message, as it does the MDI work of maximizing
    // and restoring.
    const LRESULT result = DefMDIChildProc(window, message, type, lparam);
    // A minimized window keeps its maximizedFlag for when it comes back. NoteNewSize runs as an
    // argument, so the state is noted even if the layout is refused because another is under way.
    if (const std::optional<int> slot = SlotOfWindow(window); slot && type != SIZE_MINIMIZED)
        LayoutImageWindow(*slot, NoteNewSize(slots[*slot], type), layoutScroll);
    return result;
}

LRESULT MsgImageScroll(HWND window, UINT message, WPARAM request, LPARAM) {
    const std::optional<int> slot = SlotOfWindow(window);
    if (!slot)
        return 0;
    Point scroll = slots[*slot].view.viewScroll.Origin();
    if (message == WM_HSCROLL)
        scroll.x = RequestedPosition(window, SB_HORZ, scroll.x, request);
    else
        scroll.y = RequestedPosition(window, SB_VERT, scroll.y, request);
    ScrollTo(*slot, scroll);
    return 0;
}
