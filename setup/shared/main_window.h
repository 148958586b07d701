// The window that covers the screen behind the installer's and the uninstaller's dialogs. Each step of their work is
// started by a timer of this window, one at a time, so that no dialog is opened from inside another.
#pragma once

#include <array>
#include <string>

#include "common/pixels/geometry.h"
#include "common/win/guards.h"

inline HWND mainWindow;

// Runs the program and returns its exit code. `name` is both the window's class and its title.
int RunMainWindow(const std::string& name, WNDPROC procedure, int icon, DWORD style);

Size ScreenSize();
// For WM_CREATE: makes `window` the main window and spreads it over the screen, at this place in the z-order.
void CoverScreen(HWND window, HWND insertAfter);

// From black to pure blue: the colours of both backdrops on a palette screen.
std::array<RGBQUAD, 256> BlueRamp();
// For WM_PAINT: stretches the bitmap, if there is one, over the screen.
void paintMap(HBITMAP bitmap, Size bitmapSize);

// In milliseconds.
constexpr UINT stepPause = 100, tickInterval = 50;

// Replaces the running timer.
void StartStepTimer(UINT_PTR id, UINT interval);
void StopStepTimer();

// A step's number is the id of its timer.
template <typename Step>
void StartStep(Step step, UINT interval = stepPause) {
    StartStepTimer(static_cast<UINT_PTR>(step), interval);
}

bool Confirm(HWND owner, const char* question, const char* caption);
// Shows a last message and ends the program.
void EndWithMessage(const std::string& text, const char* caption, UINT style);

LRESULT MsgDestroy(HWND, UINT, WPARAM, LPARAM);
LRESULT CmdExit(HWND window, WORD, WORD, HWND);
