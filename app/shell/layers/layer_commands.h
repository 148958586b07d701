// The Layers and Mask menus.
#pragma once

#include <windows.h>

// Handlers for the commands of both menus, all with the same signature so that a command table can
// hold them. They return 0 whether or not they did anything, and `owner` is the parent of any
// dialog they open.
LRESULT CmdNewLayer(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdDuplicateLayer(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdMergeLayers(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdDeleteLayer(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdLayerBackground(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdNewMask(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdMaskOps(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdShowMask(HWND owner, WORD command, WORD notification, HWND control);
