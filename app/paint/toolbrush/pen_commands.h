// Custom pens and paper textures as images that can be edited, and their catalogues.
#pragma once

#include <windows.h>

// File > Save and Save As for an active image that is a pen or a texture. False when it failed or was cancelled.
bool SaveActivePenImage();
bool SaveActivePenImageAs(HWND owner);

LRESULT CmdNewPenData(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdPenAirbrushFile(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdUsedPenData(HWND owner, WORD command, WORD notification, HWND control);
