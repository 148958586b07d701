/*
 * Runs the program's main MDI window: a message table pairs window messages with handlers, and
 * WM_CREATE builds the bars, the MDI client and the status bar. Layout goes through the WM_SIZE
 * handler, which docks the bars and gives the MDI client what is left. The frame's place is kept
 * in frameRect and frameMaximized, which are read when the window is made and saved before it
 * closes. RegisterFrameClass has to succeed before CreateFrameWindow is called.
 */
#include "app/shell/frame/frame_window.h"

#include <functional>

#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/hand_off.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/recent_files.h"
#include "app/shell/frame/status_bar.h"
#include "app/shell/frame/window_mode.h"
#include "app/shell/options/settings_file.h"
#include "app/shell/view/image_window.h"
#include "common/win/window.h"

namespace {

constexpr int mdiClientId = 3244;
// Windows numbers the MDI child windows upwards from here, so the frame's commands need ids
// outside that range.
constexpr UINT firstImageWindowId = 9000;

// The size type of a WM_SIZE that only asks for a new layout.
constexpr WPARAM sizeRelayout = 45678;

// An empty client area is grown to a whole window, so the size that comes out is that of the
// borders and the caption alone.
void UpdateFrameMetrics() {
    RECT borders{};
    AdjustWindowRectEx(&borders, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE);
    childFrameMetrics = {
        .toolCaption = GetSystemMetrics(SM_CYSMCAPTION) + GetSystemMetrics(SM_CXFRAME),
        .caption = GetSystemMetrics(SM_CYCAPTION),
        .frameWidth = ToRect(borders).width,
        .frameHeight = ToRect(borders).height,
    };
}

bool CreateMdiClient(HWND frame) {
    CLIENTCREATESTRUCT client{nullptr, firstImageWindowId};
    mdiClient = CreateWindow("mdiclient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0,
                             0, frame, reinterpret_cast<HMENU>(mdiClientId), ThisModule(), &client);
    return mdiClient != nullptr;
}

LRESULT MsgFrameCreate(HWND frame, UINT, WPARAM, LPARAM) {
    // Set first, as CreateWindowEx has not returned yet and ShowNumberedError shows nothing
    // without a frame.
    frameWindow = frame;
    frameMenu = GetMenu(frame);
    CreateDrawingObjects();
    UpdateFrameMetrics();

    // While this is set MsgFrameSize does nothing, so no layout runs over bars and a client that
    // are half made.
    const BusyGuard unfinished(frameModeChanging);
    if (!CreateFrameBars(frame) || !CreateMdiClient(frame)) {
        ShowNumberedError(MSG_CANNOT_CREATE_WINDOW);
        return -1;
    }
    CreateStatusBar(frame);
    EnableToolBarButtons(false);
    StartRecentFiles(GetSubMenu(frameMenu, 0));
    return 0;
}

void RememberPlace(HWND frame) {
    if (windowMode == IDM_FULL_SCREEN || IsIconic(frame))
        return;
    // A maximized frame leaves frameRect alone, so the next start still knows the size to go back
    // to from maximized.
    frameMaximized = IsZoomed(frame);
    if (!frameMaximized)
        frameRect = WindowRect(frame);
}

LRESULT MsgFrameSize(HWND frame, UINT, WPARAM type, LPARAM) {
    if (IsIconic(frame) || frameModeChanging)
        return 0;
    // RelayoutFrame passes a size type of its own, so a mere new layout does not end the full
    // screen.
    if (type == SIZE_RESTORED && windowMode == IDM_FULL_SCREEN) {
        LeaveFullScreen();
        return 0;
    }
    // Works from the inside out: the status bar takes its strip of the client area, the bars take
    // theirs from the rest, and the MDI client gets the remainder.
    PlaceWindow(mdiClient, DockFrameBars(DockStatusBar(ClientRect(frame))));
    RememberPlace(frame);
    return 0;
}

// False when an image stays open.
bool PrepareToEnd(HWND frame) {
    // Comes first, so that an image that stays open leaves the settings unsaved and the help
    // viewer running.
    if (!CloseAllImages())
        return false;
    RememberPlace(frame);
    SaveLoadSettings(SettingsAccess::Write);
    CloseHelp();
    return true;
}

// A frame that waits, for a box, a dialog or a batch, stays: what it waits for would end with it unanswered.
LRESULT MsgFrameClose(HWND frame, UINT, WPARAM, LPARAM) {
    if (IsWindowEnabled(frame) && PrepareToEnd(frame))
        DestroyWindow(frame);
    return 0;
}

// An open dialog holds up a shutdown, as the image that it works on cannot be closed under it.
LRESULT MsgQueryEndSession(HWND frame, UINT, WPARAM, LPARAM) {
    // The result tells the system whether the session may end. The frame is not destroyed here,
    // though its images are closed and its settings saved by then.
    return IsWindowEnabled(frame) && PrepareToEnd(frame);
}

LRESULT MsgFrameDestroy(HWND, UINT, WPARAM, LPARAM) {
    PostQuitMessage(0);
    return 0;
}

LRESULT MsgFrameTimer(HWND frame, UINT message, WPARAM timer, LPARAM lparam) {
    switch (timer) {
    case autoScrollTimer: OnAutoScrollTimer(); break;
    case selectionTimer: OnSelectionTimer(); break;
    case handOffTimer: OpenHandedPictures(); break;
    // Timers that are not named above go to the bars' drag handler, which also gets the mouse
    // messages in the table.
    default: MsgBarDrag(frame, message, timer, lparam);
    }
    return 0;
}

// The system disables only a dialog's owner. The ToolBrush window, the floating bars and the browser could still change
// the image that the dialog is working on, so they wait with the frame.
LRESULT MsgFrameEnable(HWND, UINT, WPARAM enabled, LPARAM) {
    static std::vector<HWND> waiting;
    if (!enabled) {
        waiting = EditorWindows();
        // A window that was disabled already is left out, or the end of the wait would enable it
        // too early. The frame itself drops out as well, since WM_ENABLE comes after its state has
        // changed.
        std::erase_if(waiting, std::not_fn(IsWindowEnabled));
    }
    for (HWND window : waiting)
        EnableWindow(window, enabled != 0);
    StepAsideWhileWaiting(!enabled);
    return 0;
}

LRESULT MsgSysColorChange(HWND frame, UINT, WPARAM, LPARAM) {
    CreateStatusBar(frame);
    UpdateFrameMetrics();
    UpdateSysColors();
    UpdateBarsForSystemChange();
    ForwardSysColorChange();
    RelayoutFrame();
    RelayoutAllImages();
    return 0;
}

LRESULT MsgDisplayChange(HWND, UINT, WPARAM, LPARAM) {
    UpdateScreenFacts();
    // Without SWP_NOMOVE this takes the ToolBrush window to the screen's top left corner in its
    // present size, so a smaller screen cannot leave it out of reach.
    SetWindowPos(toolBrushWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

LRESULT MsgQueryNewPalette(HWND, UINT, WPARAM, LPARAM) {
    if (!HasImage())
        return FALSE;
    const WindowDC dc(ActiveSlot().slotWindow);
    const SelectedPalette realized(dc, ScreenPalette(), true);
    return TRUE;
}

LRESULT MsgPaletteChanged(HWND, UINT, WPARAM changer, LPARAM) {
    // The message names the window whose palette caused the change. Only the active image's
    // concerns the palette bar.
    if (SlotOfWindow(reinterpret_cast<HWND>(changer)) == activeSlot)
        RefreshPaletteBar();
    return 0;
}

constexpr MSD rgmsdMain[] = {
    {WM_CREATE, MsgFrameCreate},
    {WM_INITMENU, MsgFrameInitMenu},
    {WM_COMMAND, MsgFrameCommand},
    {WM_DESTROY, MsgFrameDestroy},
    {WM_CLOSE, MsgFrameClose},
    {WM_QUERYENDSESSION, MsgQueryEndSession},
    {WM_MENUSELECT, MsgMenuSelect},
    {WM_TIMER, MsgFrameTimer},
    {WM_SIZE, MsgFrameSize},
    {WM_ENABLE, MsgFrameEnable},
    {WM_ACTIVATEAPP, MsgFrameActivateApp},
    {WM_MOUSEMOVE, MsgBarDrag},
    {WM_LBUTTONUP, MsgBarDrag},
    {WM_RBUTTONDOWN, MsgBarDrag},
    {WM_RBUTTONUP, MsgBarDrag},
    {WM_CAPTURECHANGED, MsgBarDrag},
    {WM_SYSCOLORCHANGE, MsgSysColorChange},
    {WM_DISPLAYCHANGE, MsgDisplayChange},
    {WM_PALETTECHANGED, MsgPaletteChanged},
    {WM_QUERYNEWPALETTE, MsgQueryNewPalette},
};
constexpr MSDI msdiMain{rgmsdMain, edwpFrame};

// Moves a side onto the screen before it shortens it. On a screen of 1024, a start of 900 and a
// length of 300 give an end of 1024 and a beginning of 724; a length of 2000 gives 0 to 1024. A
// side that comes out shorter than 10 becomes 0 to usableLength.
Span ClampSide(int start, int length, int screenLength, int usableLength) {
    constexpr int shortest = 10;
    const int end = std::min(std::max(start, 0) + length, screenLength);
    const Span side{std::max(end - length, 0), end};
    return side.Length() < shortest ? Span{0, usableLength} : side;
}

}  // namespace

Rect ClampFrameRect(Rect rect, Size screen) {
    constexpr Size usable{300, 100};
    const Span across = ClampSide(rect.x, rect.width, screen.width, usable.width);
    const Span down = ClampSide(rect.y, rect.height, screen.height, usable.height);
    return Rect::FromEdges(across.begin, down.begin, across.end, down.end);
}

bool RegisterFrameClass() {
    return RegisterWindowClass({
        .name = frameClassName.c_str(),
        .procedure = WindowProc<msdiMain>,
        .background = SystemBackground(COLOR_BTNSHADOW),
        .icon = "KVDI_APPICON",
        .smallIcon = "KVDI_APPICON",
        .menu = frameClassName.c_str(),
    });
}

bool CreateFrameWindow() {
    frameRect = ClampFrameRect(frameRect, {GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)});
    // Read before the window is made, as the WM_SIZE messages of its creation reach RememberPlace,
    // which overwrites frameMaximized.
    const int show = frameMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (!CreateWindowEx(WS_EX_CLIENTEDGE, frameClassName.c_str(), frameTitle.c_str(),
                        WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, frameRect.x, frameRect.y, frameRect.width,
                        frameRect.height, nullptr, nullptr, ThisModule(), nullptr))
        return false;
    ShowWindow(frameWindow, show);
    RelayoutFrame();
    // A window manager keeps it above its owner only if that is on the screen first.
    CreateToolBrushWindow(frameWindow);
    SetForegroundWindow(frameWindow);
    UpdateWindow(frameWindow);
    return true;
}

bool IsEditorWindow(HWND window) {
    // The common controls' classes are global, and may be registered in the program's name.
    return reinterpret_cast<HINSTANCE>(GetClassLongPtr(window, GCLP_HMODULE)) == ThisModule() &&
           !(GetClassLongPtr(window, GCL_STYLE) & CS_GLOBALCLASS);
}

std::vector<HWND> EditorWindows() {
    std::vector<HWND> windows = ThreadWindows();
    std::erase_if(windows, std::not_fn(IsEditorWindow));
    return windows;
}

void RelayoutFrame() {
    // Sent, not posted, so the layout is done on return. The zero size does no harm, as
    // MsgFrameSize measures the client area itself.
    SendMessage(frameWindow, WM_SIZE, sizeRelayout, 0);
}
