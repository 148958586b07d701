// The making of the main window, and what its own files share.
#pragma once

#include <windows.h>

#include <vector>

#include "common/dispatch/dispatch.h"
#include "common/pixels/geometry.h"

bool RegisterFrameClass();
// Makes the frame with all that is in it, and shows it where the settings say.
bool CreateFrameWindow();

// The rectangle moved onto the screen and cut to it. A side of less than ten pixels gets a usable length.
Rect ClampFrameRect(Rect rect, Size screen);

// Whether a window has one of the editor's own classes, unlike a dialog or a control.
bool IsEditorWindow(HWND window);
// The top-level ones: the frame, the ToolBrush window, the floating bars and the browser.
std::vector<HWND> EditorWindows();

extern const CMDI cmdiMain;

LRESULT MsgFrameCommand(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgFrameInitMenu(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgMenuSelect(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
