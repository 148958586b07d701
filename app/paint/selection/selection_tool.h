// The mouse side of selections, and the Edit menu's commands for them. Points are in window pixels.
#pragma once

#include "app/paint/tools/tool_input.h"

void SelectionMouseEvent(HWND window, Point point, MouseEvent event);
void ColourRegionMouseEvent(HWND window, Point point, MouseEvent event);
void CropRectMouseEvent(HWND window, Point point, MouseEvent event);

// For EndToolCapture: gives up an open outline, or ends a drag where it is.
void AbandonSelectionInput();

// A sizing or moving cursor for a point on the floating selection or the crop rectangle, else null.
HCURSOR SelectionCursor(Point point);

// The crop rectangle. The painter calls DrawCropFrame last, and CancelCrop erases the rectangle if there is one.
void CropImage();
void CancelCrop();
void DrawCropFrame(HDC dc);

// The frame's timer for the marching frame.
constexpr UINT_PTR selectionTimer = 1001;
void OnSelectionTimer();

bool PictureOnClipboard();

LRESULT CmdCopy(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdCutClear(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdPaste(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdEmptyClipboard(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSelectAll(HWND owner, WORD command, WORD notification, HWND control);
