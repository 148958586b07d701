// The lower part of an effect dialog, which shows the before and the after picture side by side.
#pragma once

#include <windows.h>

// Fits the zoom to the picture, and hides the pane if the last dialog had it hidden.
void PreviewInit(HWND dialog);

// False too for a dialog that has no pane.
bool IsPreviewShown(HWND dialog);

// `picture` is IDC_PANE_BEFORE or IDC_PANE_AFTER.
void PreviewPaint(HWND dialog, int picture);

LRESULT CmdPreviewZoom(HWND dialog, WORD command, WORD, HWND);
LRESULT CmdPreviewShowHide(HWND dialog, WORD, WORD, HWND);
