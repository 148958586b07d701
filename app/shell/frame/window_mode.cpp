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

// Under X, Wine takes the pointer for itself while a window that fills the screen is the one in use, and keeps it after
// that window has shrunk: clicks then reach no window manager, which gives no other window the keys. A confinement of
// another size first makes it let go, one pixel short of the screen on the side away from the pointer, which stays
// where it is.
void FreeThePointer() {
    const Point at = CursorPosition(nullptr);
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (at.x < screen.right - 1)
        --screen.right;
    else
        ++screen.left;
    ClipCursor(&screen);
    ClipCursor(nullptr);
}

// The windows that the frame owns go with it, as the system would take them.
void SetFrameTopmost(bool topmost) {
    std::vector<HWND> windows = EditorWindows();
    std::erase_if(windows,
                  [](HWND window) { return window != frameWindow && GetWindow(window, GW_OWNER) != frameWindow; });
    SetTopmost(windows, topmost);
}

// While the frame has left the top layer for a program that the editor has opened: until the user has worked in that
// program, and then until the editor is the one in use again.
enum class Room { none, made, taken };
Room roomForAnotherProgram = Room::none;

void ChangeMode(WORD mode) {
    roomForAnotherProgram = Room::none;
    const BusyGuard changing(frameModeChanging);
    if (mode == IDM_FULL_SCREEN) {
        previousWindowMode = windowMode;
        fullScreenSavedRect = WindowRect(frameWindow);
        ReframeAt(Rect::Of(screenSize), false);
    } else if (windowMode == IDM_FULL_SCREEN) {
        ReframeAt(fullScreenSavedRect, true);
        FreeThePointer();
    }
    SetFrameTopmost(mode != IDM_NORMAL_WINDOW);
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

void MakeRoomForAnotherProgram() {
    if (!(GetWindowLong(frameWindow, GWL_EXSTYLE) & WS_EX_TOPMOST))
        return;
    SetFrameTopmost(false);
    roomForAnotherProgram = Room::made;
}

LRESULT MsgFrameActivateApp(HWND, UINT, WPARAM active, LPARAM) {
    if (!active && roomForAnotherProgram == Room::made) {
        roomForAnotherProgram = Room::taken;
    } else if (active && roomForAnotherProgram == Room::taken) {
        roomForAnotherProgram = Room::none;
        SetFrameTopmost(windowMode != IDM_NORMAL_WINDOW);
    }
    return 0;
}

void StepAsideWhileWaiting(bool waiting) {
    if (windowMode != IDM_FULL_SCREEN)
        return;
    const Point place = waiting ? Point{-1, 0} : Point{0, 0};
    SetWindowPos(frameWindow, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
