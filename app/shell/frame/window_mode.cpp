#include "app/shell/frame/window_mode.h"

#include "app/shell/bars/frame_bars.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "common/win/window.h"

namespace {

WORD previousWindowMode = IDM_NORMAL_WINDOW;
Rect fullScreenSavedRect;

void SetStyleBits(int which, LONG bits, bool set) {
    const LONG style = GetWindowLong(frameWindow, which);
    SetWindowLong(frameWindow, which, set ? style | bits : style & ~bits);
}

void ShowFrameBorders(bool show) {
    SetStyleBits(GWL_STYLE, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, show);
    SetStyleBits(GWL_EXSTYLE, WS_EX_CLIENTEDGE, show);
}

void PlaceFrame(WORD mode, Rect place, UINT flags) {
    SetWindowPos(frameWindow, mode == IDM_NORMAL_WINDOW ? HWND_NOTOPMOST : HWND_TOPMOST, place.x, place.y, place.width,
                 place.height, flags);
}

void ChangeMode(WORD mode) {
    const BusyGuard changing(frameModeChanging);
    if (mode == IDM_FULL_SCREEN) {
        previousWindowMode = windowMode;
        fullScreenSavedRect = WindowRect(frameWindow);
        ShowFrameBorders(false);
        PlaceFrame(mode, Rect::Of(screenSize), SWP_FRAMECHANGED);
    } else if (windowMode == IDM_FULL_SCREEN) {
        ShowFrameBorders(true);
        PlaceFrame(mode, fullScreenSavedRect, SWP_FRAMECHANGED);
    } else {
        PlaceFrame(mode, {}, SWP_NOMOVE | SWP_NOSIZE);
    }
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
