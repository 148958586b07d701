#include "app/shell/frame/window_mode.h"

#include "app/shell/bars/frame_bars.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/frame_window.h"
#include "common/win/window.h"

namespace {

WORD previousWindowMode = IDM_NORMAL_WINDOW;
Rect fullScreenSavedRect;

void SetStyleBits(int which, LONG bits, bool set) {
    const LONG style = GetWindowLong(frameWindow, which);
    SetWindowLong(frameWindow, which, set ? style | bits : style & ~bits);
}

void ReframeAt(Rect place, bool borders) {
    SetStyleBits(GWL_STYLE, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, borders);
    SetStyleBits(GWL_EXSTYLE, WS_EX_CLIENTEDGE, borders);
    SetWindowPos(frameWindow, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_FRAMECHANGED);
}

// Windows does all this in one call. Wine lets a window that owns others become topmost only by moving it in front of
// one that is topmost already, and leaves the owned windows behind on the way back.
void SetTopmost(bool topmost) {
    const HWND anchor =
        CreateWindowEx(WS_EX_TOPMOST, "static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const auto restack = [&](HWND window) {
        SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    restack(frameWindow);
    for (HWND window : EditorWindows())
        if (GetWindow(window, GW_OWNER) == frameWindow)
            restack(window);
    DestroyWindow(anchor);
}

void ChangeMode(WORD mode) {
    const BusyGuard changing(frameModeChanging);
    if (mode == IDM_FULL_SCREEN) {
        previousWindowMode = windowMode;
        fullScreenSavedRect = WindowRect(frameWindow);
        ReframeAt(Rect::Of(screenSize), false);
    } else if (windowMode == IDM_FULL_SCREEN) {
        ReframeAt(fullScreenSavedRect, true);
    }
    SetTopmost(mode != IDM_NORMAL_WINDOW);
    windowMode = mode;
}

void SetWindowMode(WORD mode) {
    if (mode == windowMode)
        return;
    ChangeMode(mode);
    ShowFullScreenButton(mode == IDM_FULL_SCREEN);
    RelayoutFrame();
}

}  // namespace

void LeaveFullScreen() {
    SetWindowMode(previousWindowMode);
}

LRESULT CmdWindowMode(HWND, WORD command, WORD, HWND) {
    const bool fullScreenAgain = command == IDM_FULL_SCREEN && windowMode == IDM_FULL_SCREEN;
    SetWindowMode(fullScreenAgain ? IDM_NORMAL_WINDOW : command);
    return 0;
}
