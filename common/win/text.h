// Texts: formatted, loaded from the string table, and compared as Windows compares file names.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

[[gnu::format(ms_printf, 1, 2)]] std::string Format(const char* format, ...);

// An entry of this module's string table; empty when there is none.
std::string LoadText(UINT id);

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
