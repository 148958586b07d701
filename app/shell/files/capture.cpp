// Tools > Screen capture: makes images of the screen and of other programs' windows.
#include "app/shell/document/adopt.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/capture_dialog.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/window.h"

namespace {

// The milliseconds that a window gets to draw itself, or to get out of the way.
constexpr DWORD settlingTime = 100;

// Keeps another program's window in front for a scope. Null is allowed.
class RaisedWindow : Pinned {
public:
    explicit RaisedWindow(HWND window) : window(window), wasMinimized(IsIconic(window)) {
        if (!window)
            return;
        if (wasMinimized)
            ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
        BringWindowToTop(window);
        Sleep(settlingTime);
    }
    ~RaisedWindow() {
        if (!wasMinimized)
            return;
        ShowWindow(window, SW_MINIMIZE);
        Sleep(settlingTime);
    }

private:
    HWND window;
    bool wasMinimized;
};

// As much of a window as is on the screen, or the whole screen for null. Empty when there is nothing to be had.
Dib CaptureScreenRect(HWND window) {
    const WindowDC screen(nullptr);
    screenSize = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    const Rect area = window ? Intersection(WindowRect(window), Rect::Of(screenSize)) : Rect::Of(screenSize);
    Dib dib = Dib::Allocate(area.width, area.height, screenBpp > 8 ? 24 : 8);
    const GdiObject<HBITMAP> copy(dib ? CreateCompatibleBitmap(screen, area.width, area.height) : nullptr);
    if (!copy || !BitBlt(BitmapDC(copy.get()), 0, 0, area.width, area.height, screen, area.x, area.y, SRCCOPY))
        return {};
    auto* const info = reinterpret_cast<BITMAPINFO*>(&dib.header);
    if (GetDIBits(screen, copy.get(), 0, area.height, dib.bits.data(), info, DIB_RGB_COLORS) != area.height)
        return {};
    return dib;
}

Dib CaptureTarget(HWND window, bool delayed) {
    const RaisedWindow raised(window);
    if (delayed)
        Sleep(captureDelay);
    return CaptureScreenRect(window);
}

// False when no target could be captured. Running out of slots or memory ends the series, with a message of its own.
bool CaptureTargets(const CapturePlan& plan) {
    bool captured = false;
    for (HWND target : plan.targets) {
        Dib dib = CaptureTarget(target, plan.single || !target);
        if (!dib)
            continue;
        captured = true;
        const int depth = dib.header.biBitCount;
        if (!AdoptImage({Picture::From(std::move(dib)), depth, NextUntitledPath()}))
            break;
    }
    return captured;
}

}  // namespace

LRESULT CmdScreenCapture(HWND owner, WORD, WORD, HWND) {
    const std::optional<CapturePlan> plan = AskWhatToCapture(owner);
    if (!plan)
        return 0;
    ShowWindow(frameWindow, SW_MINIMIZE);
    const bool captured = CaptureTargets(*plan);
    ReleaseCapture();
    ShowWindow(frameWindow, SW_RESTORE);
    RefreshPaletteBar();
    if (plan->single && !captured)
        ShowError(MessageOwner(), "Unknown error was ocured");
    return 0;
}
