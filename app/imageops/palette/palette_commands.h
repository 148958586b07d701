// The depth of the active image, its colour table, and what there is to know about it.
#pragma once

#include <windows.h>

void ShowNBitDialog();

LRESULT CmdColorDepth(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCountColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdImageInformation(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCustomPalette(HWND owner, WORD command, WORD notification, HWND control);
