// The frame's status bar, and a progress strip for any other window. The bar's own strip is in document/notify.h.
#pragma once

#include <windows.h>

#include <string>

enum class StatusPart { Message, PaletteLabel, Color, RulerLabel, Position };

inline bool statusBarShown = true;
inline int statusBarHeight;

void SetStatusText(StatusPart part, const std::string& text);

void WindowProgressBegin(HWND window, int steps, COLORREF color);
void WindowProgressStep();
void WindowProgressEnd();
