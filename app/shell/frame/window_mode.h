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

// A program that the editor opens for the user, such as the help, comes above a frame that stays on top of all others
// only if the frame and its windows leave that layer. They go back into it once the user has worked in that program and
// comes back to the editor.
void MakeRoomForAnotherProgram();
LRESULT MsgFrameActivateApp(HWND frame, UINT message, WPARAM active, LPARAM);

// A window manager keeps a window that covers the whole screen in a layer of its own, above the one that stays on top,
// and with it every window that it owns, where a click raises any of them above a box of theirs. So while the frame
// waits in full screen it stands a pixel aside, no longer covering the whole screen, and goes back as the wait ends.
void StepAsideWhileWaiting(bool waiting);
