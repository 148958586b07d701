// The commands that change colour values.
#pragma once

#include <windows.h>

#include <optional>

// Runs the Gray dialog on the active layer. True when it ended with OK.
bool GrayImageBox(HWND owner);
// The same dialog for a palette image, which is as it was afterwards, floating selection and all. Nothing after Cancel.
std::optional<int> ChooseGrayStrength(HWND owner);

LRESULT CmdColorize(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdColorAdjust(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdGrayImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdNegativeImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSwapColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSeparateColors(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCompareImages(HWND owner, WORD command, WORD notification, HWND control);
