// The text tool: a dialog whose text becomes a floating selection.
#pragma once

#include <windows.h>

// True when the dialog ended with OK. Without an image there is no dialog.
bool ShowFontDialog(HWND owner);
