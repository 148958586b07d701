// The frame as a normal window, on top of all others, or over the whole screen.
#pragma once

#include <windows.h>

#include "app/resources/commands.h"

// The command that chose the present mode.
inline WORD windowMode = IDM_NORMAL_WINDOW;

// Up while the frame is being made or changes its mode. It is not laid out until that is done.
inline bool frameModeChanging = false;

// Back to the mode that the frame had before.
void LeaveFullScreen();

LRESULT CmdWindowMode(HWND frame, WORD command, WORD notification, HWND control);
