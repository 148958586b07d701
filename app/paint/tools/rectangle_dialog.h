// The dialog for the rectangle properties. Each change counts at once, and Cancel does not take it back.
#pragma once

#include <windows.h>

void ShowRectanglePropsDialog(HWND owner);
