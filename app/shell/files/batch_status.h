// The dialog with a batch conversion's log. It has a thread of its own, so that it answers the user while the
// conversion keeps the editor's thread busy.
#pragma once

#include <windows.h>

#include <string>

// Returns once the dialog is there, minimized; false when it cannot be made.
bool OpenBatchStatus();

// The rest do nothing after the user has closed the dialog.

// Null once the user has closed it.
HWND BatchStatusWindow();

// Brings it up.
void RestoreBatchStatus();
void LogBatchLine(const std::string& line);
void CloseBatchStatus();
