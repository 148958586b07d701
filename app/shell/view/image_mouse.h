// The mouse messages of an image window, on their way to the current tool.
#pragma once

#include <windows.h>

LRESULT MsgImageSetCursor(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageMouseMove(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageLButtonDown(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageLButtonUp(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageRButtonDown(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageCaptureChanged(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
