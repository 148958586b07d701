// The error boxes that many commands share, and the hourglass.
#pragma once

#include <string>

#include "app/resources/strings.h"
#include "common/win/guards.h"
#include "libs/msgtext/message_ids.h"

// Whom a box or a dialog belongs to when no command's window asks: the window that the user works in, which is the
// editor's active one (a dialog, the browser, the ToolBrush window), or else the frame. It stays above that window, and
// the editor's other windows wait with it, so that no other command starts, nor a hand-off, while it is open.
HWND MessageOwner();

// One of the string table's errors, IDS_NOT_A_DIB to IDS_UNDEFINED_ERROR.
int ErrorBoxById(UINT id);

// One of msgtext's texts as an error, owned by MessageOwner().
void ShowNumberedError(UINT id, const char* extra = nullptr);

// Owned in the same way, and captioned "File error".
void ShowFileError(const std::string& text);

void BeginWait(HWND window);
void EndWait();

class WaitCursor : Pinned {
public:
    explicit WaitCursor(HWND window) { BeginWait(window); }
    ~WaitCursor() { EndWait(); }
};
