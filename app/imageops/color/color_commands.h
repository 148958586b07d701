// The commands that change colour values.
#pragma once

#include <windows.h>

#include <optional>

// Asks in the Gray dialog how to grey the active image, which has a palette and is left as it was, floating selection
// and all. Nothing after Cancel.
std::optional<int> ChooseGrayStrength(HWND owner);

LRESULT CmdColorize(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdColorAdjust(HWND owner, WORD command, WORD notification, HWND control);
LRESULT GrayImageBox(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdNegativeImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSwapColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSeparateColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCompareImages(HWND owner, WORD command, WORD notification, HWND control);
