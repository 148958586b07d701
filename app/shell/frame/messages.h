// The error boxes that many commands share, and the hourglass.
#pragma once

#include <string>

#include "app/resources/strings.h"
#include "common/win/guards.h"
#include "libs/msgtext/message_ids.h"

// Whom a box belongs to when no command's window asks: the editor's active dialog, which it then holds up, or else the
// frame, so that no other command starts, nor a hand-off, while the box is open. A tool window never owns one.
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
