// Printing the active layer, and how it sits on the page.
#pragma once

#include <windows.h>

LRESULT CmdPrint(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdPrintPageSetup(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdPrintSetup(HWND owner, WORD command, WORD notification, HWND control);
