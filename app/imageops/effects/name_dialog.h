// A dialog that asks for the name of a filter.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Nothing after Cancel. The caller checks the name.
std::optional<std::string> AskForName(HWND owner, const std::string& proposal);
