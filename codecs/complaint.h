// The message box in which a codec tells the user what is wrong with a file.
#pragma once

#include <windows.h>

#include <string>

void Complain(const std::string& text, UINT icon = 0);
