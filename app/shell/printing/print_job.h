// Sends the active layer to a printer, while a dialog lets the user cancel the job.
#pragma once

#include <windows.h>

// One page for each copy. A failure is reported to the user.
void PrintImage(HWND owner, HDC printer, int copies, bool toFile = false);
