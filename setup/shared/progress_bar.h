// The program's one progress bar: an owner-drawn static control that fills with blue from the left.
#pragma once

#include <windows.h>

// With a `fullCount`, the bar also shows how many percent of that count it has been advanced.
void StartScaleStatusBar(HWND control, int steps, int fullCount = 0);
// The first call only opens the first step, so the bar is full after one call more than it has steps.
void ProcessScaleStatusBar();
void EndScaleStatusBar();

// The WM_DRAWITEM record of the bar's dialog.
LRESULT MsgDrawProgressBar(HWND, UINT, WPARAM, LPARAM lparam);
