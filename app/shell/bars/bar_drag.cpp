/*
 * Carries a drag from the press on a grip to the bar's new place, docked or floating. BeginBarDrag
 * records the bar, the outline and its offset from the cursor; once the timer fires with the grip
 * still held, MsgBarDrag passes the mouse to the frame, and moves then shift the outline until the
 * button goes up. The outline is XORed onto the screen, so it must be erased with the same
 * dragRect and pen width that drew it, before either changes.
 */
#include "app/shell/bars/bar_drag.h"

#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/docking.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/status_bar.h"
#include "common/win/guards.h"
#include "common/win/window.h"

namespace {

constexpr UINT gripDelay = 140;  // milliseconds
constexpr int dockingPenWidth = 1, floatingPenWidth = 4;

// What the frame's caption and menu, and its status bar, are taken to occupy.
constexpr int menuAllowance = 40, statusAllowance = 20;

// What a floating window adds to its bar, besides the caption.
constexpr int horizontalBorders = 8, verticalBorders = 4;

BarRecord* draggedBar;
BarDrag drag;
Rect dragRect;  // the outline that is on the screen

// Drawn twice, it is gone again. It flips the top bit of each channel only: the workspace is a middle grey, which
// inverts to itself.
void InvertOutline() {
    constexpr COLORREF topBits = RGB(128, 128, 128);
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, drag.docks ? dockingPenWidth : floatingPenWidth, topBits));
    const WindowDC screen(nullptr);
    const SavedDC saved(screen);
    SelectObject(screen, pen.get());
    SelectObject(screen, GetStockObject(NULL_BRUSH));
    SetROP2(screen, R2_XORPEN);
    Rectangle(screen, dragRect.x, dragRect.y, dragRect.Right(), dragRect.Bottom());
}

// The bar that lies next to this one, whose place counts as taken when this one is dragged.
const BarRecord& PartnerOf(const BarRecord& bar) {
    return &bar == &toolBar || &bar == &paletteBar ? styleBar : toolBar;
}

// Takes off only the dragged bar and its partner, and those only where they are docked and
// visible.
Rect FreeArea(const BarRecord& dragged) {
    Rect area = WithoutEdge(WindowRect(frameWindow), DockSide::Top, menuAllowance);
    for (const BarRecord* bar : DockedBars())
        if (bar == &dragged || bar == &PartnerOf(dragged))
            area = WithoutEdge(area, bar->side, barThickness);
    return WithoutEdge(area, DockSide::Bottom, statusBarShown ? statusAllowance : 0);
}

// Works as on a horizontal bar, then turns the result back. A docked bar fills the frame's edge,
// so its outline is cut to the length of its strip; the PaletteBar keeps its full length.
Rect FirstOutline(const BarRecord& bar) {
    Rect outline = Oriented(WindowRect(bar.hwnd), bar.side);
    if (!bar.floating) {
        outline.x += buttonOrigin.x;
        if (&bar != &paletteBar)
            outline.width = bar.strip.Extent().width;
    }
    return Oriented(outline, bar.side);
}

void HandOverToFrame() {
    KillTimer(frameWindow, barDragTimer);
    // Must be cleared before SetCapture, which sends the bar WM_CAPTURECHANGED;
    // MsgBarCaptureChanged would otherwise cancel the drag.
    barGripHeld = false;
    SetCapture(frameWindow);
    barDragActive = true;
}

void MoveOutline() {
    InvertOutline();
    const Point cursor = CursorPosition();
    TrackBarDrag(drag, cursor);
    dragRect = drag.grabbed.Moved(cursor);
    InvertOutline();
}

void EndBarDrag() {
    CancelBarDrag();
    BarRecord& bar = *draggedBar;
    // Set before FloatingBarSize, which reads the bar's side and not the drag's.
    bar.side = drag.dragSide;
    const Rect place = Rect::At(dragRect.Origin(), FloatingBarSize(bar, dragRect));
    if (!(drag.docks ? CreateBar(frameWindow, bar) : CreateFloatingBar(frameWindow, bar, place)))
        ReportOutOfMemory();
    std::ranges::transform(frameBars, barDockSide.begin(), &BarRecord::side);
    RelayoutFrame();
    if (&bar == &paletteBar)
        ShowRoleColor();
}

}  // namespace

void BeginBarDrag(BarRecord& bar) {
    draggedBar = &bar;
    dragRect = FirstOutline(bar);
    drag = {WindowRect(frameWindow), DockLimits(FreeArea(bar)), dragRect.Moved(Point{} - CursorPosition()), bar.side,
            !bar.floating};
    SetCapture(bar.hwnd);
    barGripHeld = true;
    SetTimer(frameWindow, barDragTimer, gripDelay, nullptr);
    InvertOutline();
}

void CancelBarDrag() {
    // Both flags go down before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise come back
    // here and draw the outline again.
    barGripHeld = barDragActive = false;
    KillTimer(frameWindow, barDragTimer);
    InvertOutline();
    ReleaseCapture();
    RedrawBar(*draggedBar);
}

Size FloatingBarSize(const BarRecord& bar, Rect outline) {
    const int caption = childFrameMetrics.toolCaption;
    const bool anyLength = &bar == &paletteBar;
    // A strip 480 wide gives a floating window 488 wide when horizontal, and one 34 wide and 480
    // plus the caption high when vertical.
    const int strip = bar.strip.Extent().width;
    if (IsVertical(bar.side))
        return {barThickness + verticalBorders, anyLength ? outline.height : caption + strip};
    return {anyLength ? outline.width : strip + horizontalBorders, caption + barThickness};
}

LRESULT MsgBarDrag(HWND, UINT message, WPARAM wparam, LPARAM) {
    // After the handover the same timer message goes on to MoveOutline, so the outline catches up
    // with the cursor at once.
    if (message == WM_TIMER && wparam == barDragTimer && barGripHeld)
        HandOverToFrame();
    if (!barDragActive)
        return 0;
    switch (message) {
    case WM_TIMER:
    case WM_MOUSEMOVE: MoveOutline(); break;
    case WM_LBUTTONUP: EndBarDrag(); break;
    case WM_CAPTURECHANGED: CancelBarDrag(); break;
    }
    return 0;
}
