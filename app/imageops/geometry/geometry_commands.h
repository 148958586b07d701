// Flip, rotate, resize and canvas size, on the floating selection or else on the layers.
#pragma once

#include <windows.h>

// Whether a flip or a quarter turn takes all layers, or the active one only.
inline bool rotateAllLayers = true;

LRESULT CmdFlipRotate(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdRotateAllLayers(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdResize(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdAttachSize(HWND owner, WORD command, WORD notification, HWND control);
