// The dialog for the rectangle properties.
#pragma once

#include <windows.h>

void ShowRectanglePropsDialog(HWND owner);
