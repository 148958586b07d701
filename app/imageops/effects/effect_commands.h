// The commands for effects, filters and borders.
#pragma once

#include <windows.h>

LRESULT CmdBitsRgb(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdBlur(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSliderEffect(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdNamedFilter(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdUserFilters(HWND owner, WORD command, WORD notification, HWND control);
LRESULT ShowButtonizeDialog(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdAddBorder(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdBracketBorder(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdAnimations(HWND owner, WORD command, WORD notification, HWND control);

// The Animation dialog for the text tool: it only stores the options.
void ShowAnimationOptions(HWND owner);
