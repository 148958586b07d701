// The error boxes that many commands share, and the hourglass.
#pragma once

#include <string>

#include "app/resources/strings.h"
#include "common/win/guards.h"
#include "libs/msgtext/message_ids.h"

// One of the string table's errors, IDS_NOT_A_DIB to IDS_UNDEFINED_ERROR.
int ErrorBoxById(UINT id);

// One of msgtext's texts as an error, owned by whichever of the editor's windows is active.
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
