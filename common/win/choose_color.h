// The system's colour box, with its part for custom colours open and the colour it starts from chosen.
#pragma once

#include <windows.h>

#include <optional>

// The colour chosen, or nothing when the box is cancelled. The box may change the sixteen custom colours.
std::optional<COLORREF> AskColor(HWND owner, COLORREF initial, COLORREF customColors[16]);
