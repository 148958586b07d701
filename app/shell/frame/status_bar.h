// The frame's status bar, and a progress strip for any other window. The bar's own strip is in document/notify.h.
#pragma once

#include <windows.h>

#include <string>

#include "common/pixels/geometry.h"

enum class StatusPart { Message, PaletteLabel, Color, RulerLabel, Position };

inline bool statusBarShown = true;
inline int statusBarHeight;

// Replaces the bar, if there is one already.
void CreateStatusBar(HWND frame);
// Places the bar along the bottom of `area` and returns the rest.
Rect DockStatusBar(Rect area);

void SetStatusText(StatusPart part, const std::string& text);

void WindowProgressBegin(HWND window, int steps, COLORREF color);
void WindowProgressStep();
void WindowProgressEnd();

LRESULT CmdToggleStatusBar(HWND frame, WORD command, WORD notification, HWND control);
