// The commands that change colour values.
#pragma once

#include <windows.h>

// Runs the Gray dialog on the active layer. True when it ended with OK.
bool GrayImageBox(HWND owner);

LRESULT CmdColorize(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdColorAdjust(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdGrayImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdNegativeImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSwapColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSeparateColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCompareImages(HWND owner, WORD command, WORD notification, HWND control);
