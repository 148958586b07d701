// The commands that take the active image as a whole: stepping through its history, and copying it to a new window.
#pragma once

#include <windows.h>

LRESULT CmdUndo(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdDuplicateWindow(HWND frame, WORD command, WORD notification, HWND control);
