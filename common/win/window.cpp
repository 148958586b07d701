#include "common/win/window.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <utility>

#include "common/win/module.h"

bool RegisterWindowClass(const WindowClass& description) {
    WNDCLASSEX record{};
    record.cbSize = sizeof record;
    record.style = description.style;
    record.lpfnWndProc = description.procedure;
    record.hInstance = ThisModule();
    record.hCursor = LoadCursor(nullptr, IDC_ARROW);
    record.hbrBackground = description.background;
    record.lpszMenuName = description.menu;
    record.lpszClassName = description.name;
    if (description.icon)
        record.hIcon = LoadIcon(ThisModule(), description.icon);
    if (description.smallIcon)
        record.hIconSm = static_cast<HICON>(LoadImage(ThisModule(), description.smallIcon, IMAGE_ICON, 16, 16, 0));
    return RegisterClassEx(&record) != 0;
}

HWND CreateChild(HWND parent, int id, const char* className, DWORD style, Rect place, const char* text,
                 DWORD extendedStyle) {
    return CreateWindowEx(extendedStyle, className, text, WS_CHILD | style, place.x, place.y, place.width, place.height,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
}

Rect ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return ToRect(rect);
}

Rect WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return ToRect(rect);
}

void PlaceWindow(HWND window, Rect place) {
    MoveWindow(window, place.x, place.y, place.width, place.height, TRUE);
}

void ResizeWindow(HWND window, Size size) {
    SetWindowPos(window, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CenterWindowOverOwner(HWND window, HWND owner) {
    const auto centred = [](int ownerStart, int ownerLength, int length, int screenLength) {
        const int start = ownerStart + (ownerLength - length) / 2;
        return start < 0 ? 0 : std::min(start, screenLength - length);
    };
    const Rect over = WindowRect(owner);
    const Size size = WindowRect(window).Extent();
    SetWindowPos(window, nullptr, centred(over.x, over.width, size.width, GetSystemMetrics(SM_CXSCREEN)),
                 centred(over.y, over.height, size.height, GetSystemMetrics(SM_CYSCREEN)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point CursorPosition(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    if (window)
        ScreenToClient(window, &point);
    return {point.x, point.y};
}

void RequestMouseLeave(HWND window) {
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window};
    TrackMouseEvent(&request);
}

std::string WindowText(HWND window) {
    // By message, which unlike GetWindowText also reaches the controls of another thread or process.
    std::string text(SendMessage(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
    text.resize(SendMessage(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string ClassName(HWND window) {
    char name[256] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) CALLBACK {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

namespace {

// How many owners stand above the window.
int OwnerDepth(HWND window) {
    int depth = 0;
    while ((window = GetWindow(window, GW_OWNER)))
        ++depth;
    return depth;
}

bool IsTopmost(HWND window) {
    return GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// The top-level windows of this thread, shown or not, and those that the program's other threads show. A hidden one
// cannot be clicked, and a thread that is busy would hold up every message sent to it.
std::vector<HWND> ProgramWindows() {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) CALLBACK {
        DWORD process = 0;
        const DWORD thread = GetWindowThreadProcessId(window, &process);
        if (thread == GetCurrentThreadId() || (process == GetCurrentProcessId() && IsWindowVisible(window)))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Whether the window that the user works in is one of this program's, of whichever thread.
bool ProgramIsActive() {
    DWORD process = 0;
    const HWND foreground = GetForegroundWindow();
    return foreground && GetWindowThreadProcessId(foreground, &process) && process == GetCurrentProcessId();
}

// Marks the boxes, dialogs and logs that waits keep above the waiting windows, with the depth of the wait: a box that
// waits above a dialog is one deeper than the dialog. Each module of the program has waits of its own, and a box of
// one may wait above a dialog of another, so the mark is kept where all of them see it.
constexpr char aboveTheWaiting[] = "KorveltAboveTheWaiting";

int DepthAboveTheWaiting(HWND window) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetProp(window, aboveTheWaiting)));
}

// From the bottom up: each wait's windows above those of the waits around it, and owners beneath what they own.
std::vector<HWND> WindowsAboveTheWaiting() {
    std::vector<HWND> windows = ProgramWindows();
    std::erase_if(windows, [](HWND window) { return !DepthAboveTheWaiting(window); });
    std::ranges::stable_sort(windows, {},
                             [](HWND window) { return std::pair(DepthAboveTheWaiting(window), OwnerDepth(window)); });
    return windows;
}

void KeepAboveTheWaiting(HWND window) {
    if (DepthAboveTheWaiting(window))
        return;
    const std::vector<HWND> marked = WindowsAboveTheWaiting();
    const int depth = marked.empty() ? 1 : DepthAboveTheWaiting(marked.back()) + 1;
    SetProp(window, aboveTheWaiting, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(depth)));
}

// Each thread's innermost wait. A thread_local variable would take heap blocks that stay to the end of the program.
DWORD WaitSlot() {
    static const DWORD slot = TlsAlloc();
    return slot;
}

OtherWindowsWait* InnermostWait() {
    return static_cast<OtherWindowsWait*>(TlsGetValue(WaitSlot()));
}

// A thread that only follows another's wait, such as a log's, never waits for that thread, which may be busy: it only
// asks that thread's windows to move.
UINT NotWaiting(HWND window) {
    return !InnermostWait() && GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() ? SWP_ASYNCWINDOWPOS
                                                                                                 : 0;
}

// Windows does each in one call, and takes the owned windows along. Wine moves a window that owns others into the layer
// only in front of a window that is there already, and an owned window out of it only while a window outside the layer
// stands between it and its owner; so each move gets such a neighbour, new and never shown. Each window goes above the
// one before.
void PlaceInLayer(std::span<const HWND> windows, bool topmost) {
    for (HWND window : windows) {
        const UINT asked = NotWaiting(window);
        const HWND neighbour = asked ? nullptr
                                     : CreateWindowEx(topmost ? WS_EX_TOPMOST : 0, "static", "", WS_POPUP, 0, 0, 0, 0,
                                                      nullptr, nullptr, nullptr, nullptr);
        SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | asked);
        if (neighbour)
            DestroyWindow(neighbour);
    }
}

// The one rule for the windows above the waiting ones, whichever module's wait has put them there: while the program
// is the one in use they are in the top layer, in their order, so that a window manager that raises a waiting window
// that is clicked cannot put it above them; while another program is in use, none of them stays above it.
void ArrangeAboveTheWaiting(bool inUse) {
    std::vector<HWND> windows = WindowsAboveTheWaiting();
    if (inUse)
        return PlaceInLayer(windows, true);
    // Wine raises a window that leaves the layer above every other program's, unless a shown window of this program
    // stands above it; and the system puts a window that goes to the bottom just beneath the one above its owner. So
    // each goes beneath a window that is shown but has no size, and so never comes on the screen, which leaves it where
    // it is, beneath that program.
    for (HWND window : windows) {
        if (!IsTopmost(window))
            continue;
        const UINT asked = NotWaiting(window);
        // Nor can the system give it the activation meanwhile.
        const HWND neighbour = asked ? nullptr
                                     : CreateWindowEx(WS_EX_NOACTIVATE, "static", "", WS_POPUP | WS_DISABLED, 0, 0, 0,
                                                      0, nullptr, nullptr, nullptr, nullptr);
        if (neighbour)
            SetWindowPos(neighbour, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | asked);
        if (neighbour)
            DestroyWindow(neighbour);
    }
}

// A window manager gives the keyboard, when the window that has it goes, to the one that had it before, as far back as
// it remembers them. The windows beneath a box are disabled, and so never take the keyboard while it waits: when the
// user has gone to another program meanwhile and come back, the window manager remembers that program before them, and
// gives it the keyboard as the box goes. So whenever the program becomes the one in use again while something waits, a
// keeper, a window that never comes on the screen, is shown anew once the window manager has given the keyboard: it
// remembers the keeper next, and when it offers the keeper the keyboard, the system, which never activates the keeper,
// gives it to the window that it holds active in the keeper's thread. Each thread whose windows a box may wait above
// has a keeper of its own, since the system activates the box's owner as the box goes, which may be another thread's,
// as a batch's log is.
constexpr char keeperMark[] = "KorveltKeeper";

HWND KeeperOf(DWORD thread) {
    HWND keeper = nullptr;
    const auto find = [](HWND window, LPARAM found) CALLBACK {
        if (!GetProp(window, keeperMark))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    };
    EnumThreadWindows(thread, find, reinterpret_cast<LPARAM>(&keeper));
    return keeper;
}

// Asks the keeper to be shown anew, or put away, at once or after a while; or to ask another thread's keeper to be
// shown anew, which that thread may do before the window manager hears that a window of this one has the keyboard.
constexpr UINT showAnew = WM_APP, putAway = WM_APP + 1, putAwayLater = WM_APP + 2, showThatAnew = WM_APP + 3;
constexpr UINT_PTR putAwayTimer = 1;
constexpr UINT keeperStaysFor = 3000;  // milliseconds

std::atomic<WNDPROC> staticProcedure;  // the same for every thread's keeper

LRESULT CALLBACK KeeperProcedure(HWND keeper, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case showAnew:
        KillTimer(keeper, putAwayTimer);
        ShowWindow(keeper, SW_HIDE);
        SetWindowPos(keeper, HWND_BOTTOM, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        return 0;
    case showThatAnew:
        // At once where this thread waits itself, since a click on the box may end it meanwhile; a thread that only
        // follows another's wait never waits for that thread.
        if (InnermostWait())
            SendMessage(reinterpret_cast<HWND>(wparam), showAnew, 0, 0);
        else
            PostMessage(reinterpret_cast<HWND>(wparam), showAnew, 0, 0);
        return 0;
    case putAwayLater: SetTimer(keeper, putAwayTimer, keeperStaysFor, nullptr); return 0;
    case WM_TIMER:
        if (wparam != putAwayTimer)
            break;
        [[fallthrough]];
    case putAway:
        KillTimer(keeper, putAwayTimer);
        ShowWindow(keeper, SW_HIDE);
        return 0;
    }
    return CallWindowProc(staticProcedure, keeper, message, wparam, lparam);
}

HWND OwnKeeper() {
    if (const HWND keeper = KeeperOf(GetCurrentThreadId()))
        return keeper;
    // Looked after by a window manager, as a window without owner or caption is only with a system menu, and one that
    // it may give the keyboard to, as it does to none that the system keeps out of the task bar. Without size, at the
    // bottom, and disabled, so that the system never activates it.
    const HWND keeper =
        CreateWindow("static", "", WS_POPUP | WS_SYSMENU | WS_DISABLED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (!keeper)
        return nullptr;
    staticProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(keeper, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeeperProcedure)));
    SetProp(keeper, keeperMark, keeper);
    return keeper;
}

// Another thread's keeper is made in that thread, as its hook hears this sent to one of its windows.
UINT KeeperWanted() {
    static const UINT message = RegisterWindowMessage("KorveltKeeperWanted");
    return message;
}

// The system activates the program before the window manager gives it the keyboard, and a click that comes with the
// offer, perhaps on the box's button, is taken only after what is posted.
void KeepTheKeyboard(HWND window) {
    const HWND ownKeeper = OwnKeeper();
    if (!ownKeeper)
        return;
    const DWORD thread = GetWindowThreadProcessId(GetWindow(window, GW_OWNER), nullptr);
    if (thread == GetCurrentThreadId())
        PostMessage(ownKeeper, showAnew, 0, 0);
    else if (const HWND keeper = KeeperOf(thread))
        PostMessage(ownKeeper, showThatAnew, reinterpret_cast<WPARAM>(keeper), 0);
}

// The keeper has nothing to do while another program is in use, where the window manager would keep it above the
// windows that wait; nor once the wait that it was shown in is over and the window manager has given the keyboard
// back, where it would offer it the keyboard as the user minimizes the last window; nor once the last window of its
// thread that others wait for goes, where it would be offered the keyboard that its thread has no window for.
void PutTheKeeperAway(UINT when) {
    if (const HWND keeper = KeeperOf(GetCurrentThreadId()))
        PostMessage(keeper, when, 0, 0);
}

// Every thread's, where another program has become the one in use: a thread that was not the active one hears nothing
// of it.
void PutTheKeepersAway() {
    const auto putAwayIfKeeper = [](HWND window, LPARAM) CALLBACK {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && GetProp(window, keeperMark))
            PostMessage(window, putAway, 0, 0);
        return TRUE;
    };
    EnumWindows(putAwayIfKeeper, 0);
}

// A window manager raises a window that is clicked, and within its layer: in full screen all the windows that the frame
// owns share one. The system tells a window that is disabled of a click on it, and nothing else of it.
bool IsClickOnAWaitingWindow(const CWPSTRUCT& sent) {
    const WORD button = HIWORD(sent.lParam);
    return sent.message == WM_SETCURSOR && LOWORD(sent.lParam) == static_cast<WORD>(HTERROR) &&
           (button == WM_LBUTTONDOWN || button == WM_RBUTTONDOWN || button == WM_MBUTTONDOWN) &&
           !WindowsAboveTheWaiting().empty();
}

// A window manager maximises or restores a window whose caption is double-clicked, disabled or not, while the system
// drops what it hears of that for a disabled window, which stays laid out and painted for the place that it had. Told
// that place again, the window manager puts the window back there, and maximises again one that the system has
// maximised. Another thread is not waited for.
void ReturnToItsPlace(HWND window) {
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        flags |= SWP_ASYNCWINDOWPOS;
    SetWindowPos(window, nullptr, 0, 0, 0, 0, flags);
}

}  // namespace

// Owners go first, and the others in the order given.
void SetTopmost(std::vector<HWND> windows, bool topmost) {
    std::ranges::stable_sort(windows, {}, OwnerDepth);
    PlaceInLayer(windows, topmost);
}

HWND WorkingWindow() {
    if (const std::vector<HWND> above = WindowsAboveTheWaiting(); !above.empty())
        return above.back();
    if (const HWND active = GetActiveWindow())
        return active;
    const std::vector<HWND> windows = ThreadWindows();
    const auto main = std::ranges::find_if(windows, [](HWND window) {
        return IsWindowVisible(window) && !GetWindow(window, GW_OWNER) && !WindowRect(window).Empty();
    });
    return main == windows.end() ? nullptr : *main;
}

OtherWindowsWait::OtherWindowsWait(HWND owner)
    : outer(InnermostWait()),
      waiting(ProgramWindows()),
      disabled(waiting),
      lowered(waiting),
      activating(SetWindowsHookEx(WH_CBT, FollowTheBox, nullptr, GetCurrentThreadId())),
      switching(SetWindowsHookEx(WH_CALLWNDPROC, FollowTheActivation, nullptr, GetCurrentThreadId())) {
    TlsSetValue(WaitSlot(), this);
    // A control's box belongs to the control's top-level window, which the box disables and enables itself.
    top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool ownerEnabled = top && IsWindowEnabled(top);
    if (top && !ownerEnabled)
        waitingOwner = top;
    std::erase_if(disabled, [&](HWND window) { return window == top || !IsWindowEnabled(window); });
    for (HWND window : disabled)
        EnableWindow(window, FALSE);
    // A window may take others with it when it is disabled, the owner among them. The owner is left to the box, which
    // enables it again and gives it the activation when it ends only if it has disabled it itself.
    if (ownerEnabled && !IsWindowEnabled(top))
        EnableWindow(top, TRUE);

    // A dialog whose own box waits stays above the rest, beneath its box.
    std::erase_if(lowered, [](HWND window) {
        return !IsWindowVisible(window) || !IsTopmost(window) || DepthAboveTheWaiting(window);
    });
    SetTopmost(lowered, false);
}

OtherWindowsWait::OtherWindowsWait(HWND window, InUse) : OtherWindowsWait(window) {
    if (!window)
        return;
    // Its boxes, which belong to it, end before it does.
    inUse = true;
    Raise(window);
    ArrangeAboveTheWaiting(ProgramIsActive());
    if (const DWORD thread = GetWindowThreadProcessId(window, nullptr); thread != GetCurrentThreadId()) {
        following = SetWindowsHookEx(WH_CALLWNDPROC, FollowTheActivation, nullptr, thread);
        followed = thread;
        // The boxes above it hand the keyboard back to it, in its thread.
        SendMessage(window, KeeperWanted(), 0, 0);
        PutTheKeeperAway(putAway);
    }
}

OtherWindowsWait::~OtherWindowsWait() {
    for (HHOOK hook : {activating, switching, following})
        if (hook)
            UnhookWindowsHookEx(hook);
    // A wait that outlives the command that began it may end before the ones within.
    if (InnermostWait() == this)
        TlsSetValue(WaitSlot(), outer);
    for (OtherWindowsWait* inner = InnermostWait(); inner; inner = inner->outer)
        if (inner->outer == this)
            inner->outer = outer;
    LetGo();
    if (const HWND keeper = followed ? KeeperOf(followed) : nullptr) {
        // The window that was in use goes after the wait, and the keyboard comes back to this thread: the window that
        // has it now is followed by this thread's keeper, and not by that thread's, which has no window to give it to.
        SendMessage(keeper, putAway, 0, 0);
        if (ProgramIsActive())
            SendMessage(OwnKeeper(), showAnew, 0, 0);
    }
    // The keeper is the thread's, and another module's wait may still go on.
    if (!outer && WindowsAboveTheWaiting().empty())
        PutTheKeeperAway(putAwayLater);
    std::erase_if(raised, [](HWND window) { return !IsWindow(window) || !IsTopmost(window); });
    SetTopmost(raised, false);
    SetTopmost(lowered, true);
}

void OtherWindowsWait::Raise(HWND window) {
    if (DepthAboveTheWaiting(window))
        return;
    KeepAboveTheWaiting(window);
    raised.push_back(window);
}

void OtherWindowsWait::LetGo() {
    if (std::exchange(over, true))
        return;
    for (HWND window : raised)
        RemoveProp(window, aboveTheWaiting);
    // A box or dialog that ends enables its owner, even one that was waiting already, as for a batch.
    if (waitingOwner)
        EnableWindow(waitingOwner, FALSE);
    for (HWND window : disabled)
        EnableWindow(window, TRUE);
    for (HWND window : waiting)
        if (IsWindow(window) && IsWindowVisible(window))
            ReturnToItsPlace(window);
}

// The box or dialog goes above the waiting windows as it is activated, which is before it is first drawn: the first
// window that the wait's owner owns. It enters the top layer then only if the program was the one in use; a box that
// comes up while the user works in another program waits beneath it. The wait lets go as the box is destroyed, should
// that come without its being hidden first.
LRESULT CALLBACK OtherWindowsWait::FollowTheBox(int code, WPARAM wparam, LPARAM lparam) {
    const auto window = reinterpret_cast<HWND>(wparam);
    OtherWindowsWait* const wait = InnermostWait();
    if (code == HCBT_ACTIVATE && wait && !wait->over && !std::ranges::count(wait->waiting, window)) {
        if (!wait->box && !wait->inUse && GetWindow(window, GW_OWNER) == wait->top)
            wait->box = window;
        const bool inUse = ProgramIsActive();
        wait->Raise(window);
        ArrangeAboveTheWaiting(inUse);
    } else if (code == HCBT_DESTROYWND && wait && window == wait->box) {
        wait->LetGo();
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The box is hidden before the system looks for the window to activate next. And every top-level window of a thread
// hears when the thread becomes the active one, or stops being it; when the program does, the windows above the
// waiting ones are arranged anew. So they are when a window manager offers one of them the keyboard, which the system
// asks it about first, since that may come while the system holds it active already; and when a waiting window is
// clicked, which the window manager raises.
LRESULT CALLBACK OtherWindowsWait::FollowTheActivation(int code, WPARAM wparam, LPARAM lparam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lparam);
    OtherWindowsWait* const wait = InnermostWait();
    if (code != HC_ACTION) {
    } else if (wait && sent.message == WM_WINDOWPOSCHANGING && sent.hwnd == wait->box && IsWindowVisible(sent.hwnd) &&
               reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_HIDEWINDOW) {
        wait->LetGo();
    } else if (!wait && sent.message == WM_WINDOWPOSCHANGING && DepthAboveTheWaiting(sent.hwnd) &&
               reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_HIDEWINDOW) {
        // The window of a thread that only follows another's wait goes, and the keeper with it.
        if (const HWND keeper = KeeperOf(GetCurrentThreadId()))
            SendMessage(keeper, putAway, 0, 0);
    } else if (sent.message == KeeperWanted()) {
        OwnKeeper();
    } else if (sent.message == WM_ACTIVATEAPP && DepthAboveTheWaiting(sent.hwnd) &&
               (sent.wParam || !ProgramIsActive())) {
        // A thread that stops being the active one may leave the activation to another of the program's.
        ArrangeAboveTheWaiting(sent.wParam != 0);
        // Each of the thread's windows hears it; the innermost one keeps the keyboard.
        if (sent.wParam && sent.hwnd == WindowsAboveTheWaiting().back())
            KeepTheKeyboard(sent.hwnd);
        else if (!sent.wParam)
            PutTheKeepersAway();
    } else if (sent.message == WM_MOUSEACTIVATE && DepthAboveTheWaiting(sent.hwnd)) {
        // The offer may be heard only after the user has gone on to another program.
        ArrangeAboveTheWaiting(ProgramIsActive());
    } else if (IsClickOnAWaitingWindow(sent)) {
        // Whether or not the system finds a window to take the keyboard, which it looks for in this thread only.
        ArrangeAboveTheWaiting(true);
        // Coming back from another program, where the innermost window is another thread's, as a batch's log is, the
        // keyboard that the window manager offers the window clicked finds none here to take it: that thread's keeper
        // is shown anew, which the window manager offers it next, and which gives it to the window that had it last
        // there. That window is activated only then, and so keeps the keyboard for the window beneath it in turn.
        // While the program is in use already the keeper stays where it is, next to the window that has the keyboard.
        const DWORD thread = GetWindowThreadProcessId(WindowsAboveTheWaiting().back(), nullptr);
        if (const HWND keeper = thread != GetCurrentThreadId() && !ProgramIsActive() ? KeeperOf(thread) : nullptr)
            PostMessage(keeper, showAnew, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT style) {
    // A box that its caller gave no window belongs to the one that the user works in, so that it stays above that
    // window and gives it back the keyboard when it ends.
    if (!owner)
        owner = WorkingWindow();
    const OtherWindowsWait wait(owner);
    return MessageBox(owner, text.c_str(), caption, owner ? style : style | MB_TASKMODAL);
}

void ShowError(HWND owner, const std::string& text, const char* caption) {
    ShowMessage(owner, text, caption, MB_ICONERROR);
}
