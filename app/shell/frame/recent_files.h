// The files that were opened last, at the end of the File menu.
#pragma once

#include <windows.h>

#include <array>
#include <string>

// Saved in the settings file. Unused entries are empty.
inline std::array<std::string, 5> recentFiles;

// Appends the entries to the menu, and keeps it up to date from then on.
void StartRecentFiles(HMENU menu);

// The list fills from the top. Once it is full, a new path comes first and the last one drops out.
void AddRecentFile(const std::string& path);

LRESULT CmdRecentFile(HWND frame, WORD command, WORD notification, HWND control);
