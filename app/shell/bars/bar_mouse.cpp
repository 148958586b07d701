// The mouse on a bar's buttons.

#include "app/shell/bars/bar.h"
#include "app/shell/bars/bar_drag.h"
#include "app/shell/bars/tooltip.h"
#include "app/shell/frame/status_bar.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// Finds disabled buttons, grips and separators too, so callers check the kind. Button 2 starts at
// x 52, y 3 on a horizontal bar and at x 3, y 52 on a vertical one.
std::optional<int> ButtonAt(const BarRecord& bar, Point point) {
    for (int button = 0; button < std::ssize(bar.design.buttons); ++button)
        if (ButtonRect(button, bar.side).Contains(point))
            return button;
    return std::nullopt;
}

void SetCurrentButton(BarRecord& bar, std::optional<int> button) {
    // The exchange stores the new button before either redraw, because ReliefOf reads curButton to
    // decide which one is raised.
    RedrawBarButton(bar, std::exchange(bar.curButton, button));
    RedrawBarButton(bar, button);
}

void ShowButtonStatus(const BarDesign& design, int button) {
    const UINT id = design.buttons[button].id;
    const std::string text = id ? LoadText(id) : design.statusText ? design.statusText(button) : "";
    // A button without any text leaves the present message standing.
    if (!text.empty())
        SetStatusText(StatusPart::Message, text);
}

void Hover(BarRecord& bar, std::optional<int> button) {
    if (button == bar.curButton)
        return;
    SetCurrentButton(bar, button);
    if (!button)
        return CancelBarTooltip();

    // Without the leave message, the last button would stay raised after the mouse has left the
    // bar.
    RequestMouseLeave(bar.hwnd);
    ArmBarTooltip(bar, *button);
    ShowButtonStatus(bar.design, *button);
}

void Toggle(BarRecord& bar, int button) {
    if (bar.pressed[button])
        SetBarButtonState(bar, button, false);
    else
        LatchBarButton(bar, button);
    // Acts after the state has changed, so that the action can read the new state from `pressed`.
    bar.design.act(bar, button);
}

void Hold(BarRecord& bar, int button) {
    SetCapture(bar.hwnd);
    bar.pressedButton = button;
    RedrawBarButton(bar, button);
}

// Acts once at the press and again at each timer tick. MsgBarLButtonUp leaves this kind out, or
// letting go would add one more step.
void HoldAndRepeat(BarRecord& bar, int button) {
    Hold(bar, button);
    SetTimer(bar.hwnd, bar.design.repeatTimer, bar.design.repeatInterval, nullptr);
    bar.repeats = 0;
    bar.design.act(bar, button);
}

void LetGo(BarRecord& bar) {
    // Emptied first, because ReleaseCapture sends WM_CAPTURECHANGED, which calls this again; the
    // second call then finds nothing held and returns.
    const std::optional<int> held = std::exchange(bar.pressedButton, std::nullopt);
    if (!held)
        return;
    KillTimer(bar.hwnd, bar.design.repeatTimer);
    // When the capture has already gone to another window, it is not taken away from that one.
    if (GetCapture() == bar.hwnd)
        ReleaseCapture();
    bar.curButton.reset();
    RedrawBarButton(bar, held);
}

}  // namespace

LRESULT MsgBarLButtonDown(HWND window, UINT, WPARAM, LPARAM lparam) {
    CancelBarTooltip();
    BarRecord& bar = BarOf(window);
    const std::optional<int> button = ButtonAt(bar, MousePoint(lparam));
    if (!button || bar.disabled[*button])
        return 0;
    // Push and arrow buttons act when let go, repeating and latching ones at the press.
    switch (bar.design.buttons[*button].kind) {
    case ButtonKind::Push:
    case ButtonKind::Arrow: Hold(bar, *button); break;
    case ButtonKind::Repeating: HoldAndRepeat(bar, *button); break;
    case ButtonKind::Latching: Toggle(bar, *button); break;
    case ButtonKind::Grip: BeginBarDrag(bar); break;
    case ButtonKind::Separator: break;
    }
    return 0;
}

LRESULT MsgBarLButtonUp(HWND window, UINT, WPARAM, LPARAM lparam) {
    CancelBarTooltip();
    BarRecord& bar = BarOf(window);
    if (barGripHeld)
        CancelBarDrag();
    // Read before LetGo empties it. The action follows only if the mouse is let go over the button
    // that was pressed.
    const std::optional<int> held = bar.pressedButton;
    LetGo(bar);
    if (held && held == ButtonAt(bar, MousePoint(lparam)) && bar.design.buttons[*held].kind != ButtonKind::Repeating)
        bar.design.act(bar, *held);
    return 0;
}

LRESULT MsgBarMouseMove(HWND window, UINT, WPARAM keys, LPARAM lparam) {
    BarRecord& bar = BarOf(window);
    const std::optional<int> button = ButtonAt(bar, MousePoint(lparam));
    // Sliding off a held button gives the press up for good: coming back only hovers. While the
    // grip is held nothing hovers, and LetGo finds no button to release.
    if (!bar.pressedButton && !barGripHeld)
        Hover(bar, button);
    else if (keys & MK_LBUTTON && button != bar.pressedButton)
        LetGo(bar);
    return 0;
}

LRESULT MsgBarMouseLeave(HWND window, UINT, WPARAM, LPARAM) {
    BarRecord& bar = BarOf(window);
    SetCurrentButton(bar, std::nullopt);
    LeaveBarTooltip(bar);
    return 0;
}

LRESULT MsgBarCaptureChanged(HWND window, UINT, WPARAM, LPARAM) {
    LetGo(BarOf(window));
    if (barGripHeld)
        CancelBarDrag();
    return 0;
}

LRESULT MsgBarTimer(HWND window, UINT, WPARAM timer, LPARAM) {
    BarRecord& bar = BarOf(window);
    if (timer != bar.design.repeatTimer) {
        OnTooltipTimer(timer);
    } else if (bar.pressedButton) {
        // Counted before the action, so the first tick sees 1 and the action at the press sees 0.
        ++bar.repeats;
        bar.design.act(bar, *bar.pressedButton);
    }
    return 0;
}
