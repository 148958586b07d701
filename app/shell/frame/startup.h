// The editor from start to end.
#pragma once

#include <windows.h>

// Hands the command line's picture to an editor that is running already, or else runs one. Returns the exit code.
int RunEditor(const char* commandLine);
