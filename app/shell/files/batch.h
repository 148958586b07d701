// Converts many files to one format.
#pragma once

#include <windows.h>

// Asks for the files, the format and the destination, and leaves the log open for the user to read. From the first file
// on, the batch is the editor's only work: every other window of the editor waits until the batch has ended and its log
// has been closed.
void RunBatchConversion(HWND owner);
