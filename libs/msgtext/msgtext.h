// msgtext.dll: message boxes with numbered texts.
#pragma once

#include <windows.h>

#include "libs/msgtext/message_ids.h"

// Shows the text, with `extra` (which may be null) on a line below it, and returns the button that was pressed.
extern "C" int WINAPI ZelMessages(HWND owner, UINT id, const char* extra, UINT style);
