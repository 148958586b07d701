// The messages by which an image window changes its size and scrolls.
#pragma once

#include <windows.h>

LRESULT MsgImageSize(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgImageScroll(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
