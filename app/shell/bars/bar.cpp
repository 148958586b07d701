/*
 * Creates the windows of the bars, dispatches their messages and redraws buttons whose state
 * changes. BarWndProc serves each registered design: it ties a window to its BarRecord at
 * WM_NCCREATE, and BarOf reads that pointer back for the handlers. The record must therefore stay
 * at one address for as long as its window lives. It also outlasts the window, so a bar can get a
 * new one and keep its strip and button states.
 */
#include "app/shell/bars/bar.h"

#include <cstring>

#include "app/shell/bars/tooltip.h"
#include "common/pixels/depth.h"
#include "common/win/window.h"

namespace {

constexpr int artworkDepth = 4;

// Gives an empty Dib when the resource is missing or memory runs out. The resource's own depth is
// not looked at, so a strip must be a 4-bit bitmap with a full colour table.
Dib LoadStrip(int resource) {
    const HRSRC found = FindResource(ThisModule(), MAKEINTRESOURCE(resource), RT_BITMAP);
    if (!found)
        return {};
    const auto* info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(ThisModule(), found)));
    Dib packed = Dib::Allocate(info->bmiHeader.biWidth, info->bmiHeader.biHeight, artworkDepth);
    if (!packed)
        return {};
    const RGBQUAD* const colors = info->bmiColors;
    std::copy_n(colors, ColorCount(artworkDepth), packed.header.colors);
    // A bitmap resource has no file header: the pixels follow the colour table directly, here 16
    // entries of 4 bytes, so 64 bytes after the table's start.
    std::memcpy(packed.bits.data(), colors + ColorCount(artworkDepth), packed.bits.size());
    return RepackDib(packed, 8);
}

bool CreateBarWindow(HWND owner, BarRecord& bar, bool floating, Rect place) {
    // Loaded for the first window only and kept for later ones. On failure any existing window is
    // left standing.
    if (!bar.strip && !(bar.strip = LoadStrip(bar.design.stripResource)))
        return false;
    // DestroyWindow runs MsgBarDestroy before it returns. Done after the new window was made, it
    // would clear the new handle.
    if (bar.hwnd)
        DestroyWindow(bar.hwnd);
    bar.floating = floating;

    const char* const name = bar.design.className;
    const DWORD style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (floating ? WS_POPUP | WS_CAPTION : WS_CHILD) | WS_VISIBLE;
    // For a child window this parameter is its id, but for a popup it is a menu, so a floating bar
    // must pass 0.
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(floating ? 0 : bar.design.childId));
    return CreateWindowEx(floating ? WS_EX_TOOLWINDOW : 0, name, floating ? name : "", style, place.x, place.y,
                          place.width, place.height, owner, id, ThisModule(), &bar) != nullptr;
}

LRESULT MsgBarCommand(HWND window, UINT, WPARAM wparam, LPARAM lparam) {
    const CMDI cmdiBar{BarOf(window).design.commands, edwpWindow};
    return DispCommand(&cmdiBar, window, wparam, lparam);
}

LRESULT MsgBarDestroy(HWND window, UINT, WPARAM, LPARAM) {
    CancelBarTooltip();
    BarRecord& bar = BarOf(window);
    bar.hwnd = nullptr;
    // The window can no longer report the mouse leaving or the button going up. The pressed and
    // disabled sets stay, so latches survive a change between docked and floating.
    bar.curButton = bar.pressedButton = std::nullopt;
    return 0;
}

// MsgBarPaint covers the whole window.
LRESULT MsgBarEraseBackground(HWND, UINT, WPARAM, LPARAM) {
    return TRUE;
}

constexpr MSD rgmsdBar[] = {
    {WM_PAINT, MsgBarPaint},
    {WM_ERASEBKGND, MsgBarEraseBackground},
    {WM_LBUTTONDOWN, MsgBarLButtonDown},
    {WM_LBUTTONUP, MsgBarLButtonUp},
    {WM_MOUSEMOVE, MsgBarMouseMove},
    {WM_MOUSELEAVE, MsgBarMouseLeave},
    {WM_CAPTURECHANGED, MsgBarCaptureChanged},
    {WM_TIMER, MsgBarTimer},
    {WM_COMMAND, MsgBarCommand},
    {WM_DESTROY, MsgBarDestroy},
};
constexpr MSDI msdiBar{rgmsdBar, edwpWindow};

LRESULT CALLBACK BarWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Done here because CreateWindowEx sends further messages before it returns, and their
    // handlers already need the record and its handle.
    if (message == WM_NCCREATE) {
        auto* const bar = static_cast<BarRecord*>(reinterpret_cast<CREATESTRUCT*>(lparam)->lpCreateParams);
        SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bar));
        bar->hwnd = window;
    }
    // Windows can send a message such as WM_GETMINMAXINFO before WM_NCCREATE, when there is no
    // record yet. A match in the design's table replaces the engine's handler, so one that only
    // adds to it must call the engine's itself.
    if (GetWindowLongPtr(window, GWLP_USERDATA))
        for (const MSD& record : BarOf(window).design.messages)
            if (record.uMessage == message)
                return record.pfnmsg(window, message, wparam, lparam);
    return DispMessage(&msdiBar, window, message, wparam, lparam);
}

// At once, as a button's action may keep the program busy for long.
void Redraw(const BarRecord& bar, const RECT* part) {
    // Without a window only the state changes, and a later window is painted from it.
    if (bar.hwnd)
        RedrawWindow(bar.hwnd, part, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void ChangeButton(BarRecord& bar, std::bitset<maxBarButtons>& states, int button, bool state) {
    if (states[button] == state)
        return;
    states[button] = state;
    RedrawBarButton(bar, button);
}

}  // namespace

bool RegisterBarClass(const BarDesign& design) {
    return RegisterWindowClass({design.className, BarWndProc, SystemBackground(COLOR_MENU)});
}

bool CreateBar(HWND owner, BarRecord& bar) {
    return CreateBarWindow(owner, bar, false, {});
}

bool CreateFloatingBar(HWND owner, BarRecord& bar, Rect place) {
    return CreateBarWindow(owner, bar, true, place);
}

BarRecord& BarOf(HWND window) {
    return *reinterpret_cast<BarRecord*>(GetWindowLongPtr(window, GWLP_USERDATA));
}

void EnableBarButton(BarRecord& bar, int button, bool enable) {
    ChangeButton(bar, bar.disabled, button, !enable);
}

void EnableBarButtons(BarRecord& bar, int first, int last, bool enable) {
    bool changed = false;
    // The set holds disabled buttons, so an entry equal to `enable` is the wrong way round: with
    // enable true, a set bit is a button still greyed.
    for (int button = first; button <= last; ++button)
        if (bar.design.buttons[button].kind != ButtonKind::Separator && bar.disabled[button] == enable) {
            bar.disabled[button] = !enable;
            changed = true;
        }
    if (changed)
        RedrawBar(bar);
}

void SetBarButtonState(BarRecord& bar, int button, bool pressed) {
    ChangeButton(bar, bar.pressed, button, pressed);
}

void LatchBarButton(BarRecord& bar, int button) {
    const std::span<const BarButton> buttons = bar.design.buttons;
    // Buttons are released when their group bits overlap. Latching one with groups 1 releases
    // those with 1 or 3 but not 2, and one with groups 0 releases no other.
    for (int other = 0; other < std::ssize(buttons); ++other)
        if (other == button || buttons[other].groups & buttons[button].groups)
            SetBarButtonState(bar, other, other == button);
}

void RedrawBar(const BarRecord& bar) {
    Redraw(bar, nullptr);
}

void RedrawBarButton(const BarRecord& bar, std::optional<int> button) {
    if (!button)
        return;
    // The square depends on the side where the bar is docked, so it is worked out anew for each
    // redraw.
    const RECT square = ToRECT(ButtonRect(*button, bar.side));
    Redraw(bar, &square);
}
