// uikit.dll: the folder browser, bevelled frames and fonts.
#pragma once

#include <windows.h>

extern "C" {

// Lets the user walk to a folder and returns its path, which stays valid until the next call. A Cancel chooses
// nothing: the text is empty then, never null.
const char* WINAPI GetZelDir(HWND owner);

// Draws a frame on a window: its top and left edges in `light`, its bottom and right edges in `dark`.
BOOL WINAPI BrziZel(HWND window, int x, int y, int width, int height, COLORREF light, COLORREF dark, int penWidth);

// The font belongs to the caller.
HFONT WINAPI CreateZelFont(BYTE italic, BYTE underline, int weight, int width, int height);
}
