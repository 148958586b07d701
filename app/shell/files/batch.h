// Converts many files to one format.
#pragma once

#include <windows.h>

// Asks for the files, the format and the destination, and leaves the log open for the user to read.
void RunBatchConversion(HWND owner);
