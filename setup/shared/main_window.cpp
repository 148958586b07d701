#include "setup/shared/main_window.h"

#include "common/win/module.h"
#include "common/win/palettes.h"
#include "common/win/window.h"

namespace {

UINT_PTR stepTimer;

}  // namespace

int RunMainWindow(const std::string& name, WNDPROC procedure, int icon, DWORD style) {
    const WindowClass windowClass{.name = name.c_str(),
                                  .procedure = procedure,
                                  .background = SystemBackground(COLOR_MENUTEXT),
                                  .icon = MAKEINTRESOURCE(icon)};
    // One failed registration is forgiven: the class is registered a second time.
    if ((!RegisterWindowClass(windowClass) && !RegisterWindowClass(windowClass)) ||
        !CreateWindow(name.c_str(), name.c_str(), style | WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr, ThisModule(),
                      nullptr))
        return 0;
    UpdateWindow(mainWindow);

    MSG message{};
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

Size ScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void CoverScreen(HWND window, HWND insertAfter) {
    mainWindow = window;
    const Size screen = ScreenSize();
    SetWindowPos(window, insertAfter, 0, 0, screen.width, screen.height, SWP_NOACTIVATE);
}

std::array<RGBQUAD, 256> BlueRamp() {
    std::array<RGBQUAD, 256> colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i].rgbBlue = static_cast<BYTE>(i);
    return colors;
}

void paintMap(HBITMAP bitmap, Size bitmapSize) {
    const PaintDC dc(mainWindow);
    if (!bitmap)
        return;

    static const GdiObject<HPALETTE> backdropPalette = MakePalette(BlueRamp());
    const BitmapDC source(bitmap);
    const SelectedPalette windowColors(dc, backdropPalette.get()), sourceColors(source, backdropPalette.get());
    const Size screen = ScreenSize();
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, 0, screen.width, screen.height, source, 0, 0, bitmapSize.width, bitmapSize.height, SRCCOPY);
}

void StartStepTimer(UINT_PTR id, UINT interval) {
    StopStepTimer();
    stepTimer = id;
    SetTimer(mainWindow, id, interval, nullptr);
}

void StopStepTimer() {
    KillTimer(mainWindow, stepTimer);
}

bool Confirm(HWND owner, const char* question, const char* caption) {
    return ShowMessage(owner, question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void EndWithMessage(const std::string& text, const char* caption, UINT style) {
    ShowMessage(mainWindow, text, caption, style);
    DestroyWindow(mainWindow);
}

LRESULT MsgDestroy(HWND, UINT, WPARAM, LPARAM) {
    PostQuitMessage(0);
    return 0;
}

LRESULT CmdExit(HWND window, WORD, WORD, HWND) {
    DestroyWindow(window);
    return 0;
}
