// The dialog with a batch conversion's log. It has a thread of its own, so that it answers the user while the
// conversion keeps the editor's thread busy.
#pragma once

#include <windows.h>

#include <string>

// Returns once the dialog is there, minimized; false when it cannot be made.
bool OpenBatchStatus();
// Once the user has closed the dialog, returns when its thread has ended: a program must not end while one of its
// threads is ending, which Wine may then kill in a way that takes the whole process with it.
void AwaitBatchStatusEnd();

// The rest do nothing after the user has closed the dialog.

// Null then.
HWND BatchStatusWindow();
// Brings it up.
void RestoreBatchStatus();
void LogBatchLine(const std::string& line);
// From now on the user's OK leaves closing it to the frame, once the frame has heard of it.
void EndBatchStatusConversion();
// Returns once its thread has ended.
void CloseBatchStatus();
