// Windows in general: their classes, places and texts, and their message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/pixels/geometry.h"
#include "common/win/guards.h"

constexpr Rect ToRect(const RECT& rect) {
    return Rect::FromEdges(rect.left, rect.top, rect.right, rect.bottom);
}
constexpr RECT ToRECT(Rect rect) {
    return {rect.x, rect.y, rect.Right(), rect.Bottom()};
}

// The position that a mouse message carries.
constexpr Point MousePoint(LPARAM lparam) {
    return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

// A class background in one of the system's colours.
inline HBRUSH SystemBackground(int color) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(color + 1));
}

struct WindowClass {
    const char* name;
    WNDPROC procedure;
    HBRUSH background = nullptr;
    UINT style = CS_HREDRAW | CS_VREDRAW;
    const char* icon = nullptr;
    const char* smallIcon = nullptr;
    const char* menu = nullptr;
};

// Registers a class of this module, with the arrow cursor.
bool RegisterWindowClass(const WindowClass& description);

HWND CreateChild(HWND parent, int id, const char* className, DWORD style, Rect place, const char* text = "",
                 DWORD extendedStyle = 0);

Rect ClientRect(HWND window);
Rect WindowRect(HWND window);  // on the screen
void PlaceWindow(HWND window, Rect place);
void ResizeWindow(HWND window, Size size);
void CenterWindowOverOwner(HWND window, HWND owner);

// In the window's client coordinates, or on the screen for null.
Point CursorPosition(HWND window = nullptr);
// Asks for one WM_MOUSELEAVE, when the cursor has left the client area.
void RequestMouseLeave(HWND window);

// The top-level windows of the calling thread, shown or not.
std::vector<HWND> ThreadWindows();

std::string WindowText(HWND window);
std::string ClassName(HWND window);

// Puts top-level windows into the layer of those that stay on top of all others, or takes them out of it.
void SetTopmost(std::vector<HWND> windows, bool topmost);

// While a modal box or dialog waits for an answer it disables its owner. While one of these lives, every other
// top-level window of the program waits as well, so that nothing beneath can be used or closed meanwhile; each is
// enabled again at the end. And whatever the thread opens meanwhile (the box or dialog, and the ones that it opens in
// turn) stays above every window that waits: a window manager raises a window that is clicked, disabled or not, but
// never above one that stays on top. So the waiting windows leave that layer for the wait, and the new ones, each
// wait's above the one's around it, are in it while the program is the one that the user works with and out of it while
// another program is, which then comes above them all.
//
// The keyboard goes to the window beneath a box or dialog as the box or dialog goes: the system hands the activation to
// its owner, and a window manager its focus to the window that had it before, only if that window can take it then.
// So the wait lets go of the waiting windows as its box or dialog, the first window owned by the wait's owner that is
// activated meanwhile, is hidden or destroyed, before either looks for a window to take the keyboard. A wait for a
// window that stays in use, such as a log, has no such box, and lets go only as it ends; that window stays above the
// waiting ones as a box would, whichever thread it belongs to, and the boxes that come up meanwhile belong to it.
class OtherWindowsWait : Pinned {
public:
    struct InUse {};

    explicit OtherWindowsWait(HWND owner);
    OtherWindowsWait(HWND window, InUse);
    ~OtherWindowsWait();

private:
    // Puts a window above those that wait, until the wait ends.
    void Raise(HWND window);
    // Enables again what the wait has disabled, once.
    void LetGo();
    static LRESULT CALLBACK FollowTheBox(int code, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK FollowTheActivation(int code, WPARAM wparam, LPARAM lparam);

    OtherWindowsWait* outer;
    std::vector<HWND> waiting, disabled, lowered, raised;
    HWND top = nullptr, waitingOwner = nullptr, box = nullptr;
    bool over = false, inUse = false;
    HHOOK activating, switching, following = nullptr;
    DWORD followed = 0;  // the thread of the window in use, where another's
};

// The window that the user works in: the innermost of those above the waiting ones, whichever thread's, the thread's
// active one, or else its main window, the first that is shown, has a size and has no owner. Null while the thread
// shows none.
HWND WorkingWindow();

// Modal, with every other window of the thread waiting too. Without an owner the box belongs to the window that the
// user works in: the thread's active window, or else its main one. A null caption is the system's default one.
int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT style);
void ShowError(HWND owner, const std::string& text, const char* caption = nullptr);
