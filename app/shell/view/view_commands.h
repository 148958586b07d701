// The commands that change how images are shown, and those of the Window menu that arrange and close their windows.
#pragma once

#include <windows.h>

LRESULT CmdZoom(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdRulerGrid(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdFitToImage(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdTile(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdCascade(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdArrangeIcons(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdCloseAll(HWND frame, WORD command, WORD notification, HWND control);
