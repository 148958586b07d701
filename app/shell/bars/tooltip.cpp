/*
 * Runs one shared tooltip window with a single timer that is either waiting or showing.
 * ArmBarTooltip starts the delay of 1000 ms, OnTooltipTimer then shows the tip for 4000 ms, and
 * CancelBarTooltip ends either stage. tipOwner, tipButton and tipTimer hold the stage for all of
 * them, and CreateTooltipWindow has to run before a tip can show.
 */
#include "app/shell/bars/tooltip.h"

#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/window.h"

namespace {

struct TipTimer {
    UINT_PTR id;
    UINT milliseconds;
};
constexpr TipTimer delayTimer{3744, 1000}, displayTimer{3745, 4000};

constexpr Size textPadding{8, 3};
constexpr Point textOrigin{3, 0};

HWND tooltipWindow;
const BarRecord* tipOwner;  // null while no timer runs
int tipButton;
UINT_PTR tipTimer;

void StartTipTimer(const BarRecord& bar, int button, TipTimer timer) {
    // The old timer belongs to the window of the bar that started it, so it is killed there before
    // tipOwner changes.
    if (tipOwner)
        KillTimer(tipOwner->hwnd, tipTimer);
    tipOwner = &bar;
    tipButton = button;
    tipTimer = timer.id;
    SetTimer(bar.hwnd, timer.id, timer.milliseconds, nullptr);
}

Size TextExtent(const std::string& text) {
    const WindowDC dc(tooltipWindow);
    // The same font as in MsgTooltipPaint, or the window would not fit its text.
    const Selected font(dc, uiFont.get());
    SIZE extent{};
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &extent);
    return {extent.cx, extent.cy};
}

// From the cursor, away from the edge that the bar is on.
Point TipOffset(DockSide side, int textWidth) {
    switch (side) {
    case DockSide::Top: return {0, 20};
    case DockSide::Bottom: return {-10, -40};
    case DockSide::Left: return {20, 0};
    // For a text 50 wide the tip starts 80 left of the cursor and, with its padding of 8, ends 22
    // short of it.
    default: return {-textWidth - 30, 0};
    }
}

void ShowBarTooltip(const BarRecord& bar, int button) {
    // The cursor may have moved off the button during the delay.
    if (!ButtonRect(button, bar.side).Contains(CursorPosition(bar.hwnd)))
        return CancelBarTooltip();
    const char* const text = bar.design.buttons[button].tooltip;
    const Size extent = TextExtent(text);
    const Point at = CursorPosition() + TipOffset(bar.side, extent.width);
    SetWindowText(tooltipWindow, text);
    SetWindowPos(tooltipWindow, HWND_TOPMOST, at.x, at.y, extent.width + textPadding.width,
                 extent.height + textPadding.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(tooltipWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    StartTipTimer(bar, button, displayTimer);
}

LRESULT MsgTooltipPaint(HWND window, UINT, WPARAM, LPARAM) {
    const PaintDC dc(window);
    FillArea(dc, ClientRect(window), tooltipBrush.get());
    // The text is read back from the window, where ShowBarTooltip put it.
    DrawLabel(dc, textOrigin, WindowText(window), uiFont.get(), sysColors.darkShadow);
    return 0;
}

constexpr MSD rgmsdTooltip[] = {{WM_PAINT, MsgTooltipPaint}};
constexpr MSDI msdiTooltip{rgmsdTooltip, edwpWindow};

}  // namespace

bool CreateTooltipWindow(HWND frame) {
    tooltipWindow = CreateWindowEx(WS_EX_TOPMOST, "static", "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, frame, nullptr,
                                   ThisModule(), nullptr);
    SetWindowLongPtr(tooltipWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc<msdiTooltip>));
    return tooltipWindow != nullptr;
}

void ArmBarTooltip(const BarRecord& bar, int button) {
    if (tipOwner && tipTimer == displayTimer.id)
        ShowBarTooltip(bar, button);
    else
        StartTipTimer(bar, button, delayTimer);
}

void LeaveBarTooltip(const BarRecord& bar) {
    if (tipOwner == &bar)
        CancelBarTooltip();
}

void CancelBarTooltip() {
    if (!tipOwner)
        return;
    KillTimer(std::exchange(tipOwner, nullptr)->hwnd, tipTimer);
    ShowWindow(tooltipWindow, SW_HIDE);
}

void OnTooltipTimer(UINT_PTR timer) {
    // KillTimer does not take back a WM_TIMER that is already in the queue, so a late one from a
    // former stage can still arrive.
    if (!tipOwner || timer != tipTimer)
        return;
    if (timer == delayTimer.id)
        ShowBarTooltip(*tipOwner, tipButton);
    else
        CancelBarTooltip();
}
