// The frame's four dockable bars, as the rest of the editor sees them.
#pragma once

#include <windows.h>

#include <array>

#include "app/shell/bars/bar_layout.h"

// In the order of the settings file.
enum FrameBar { toolBarIndex, styleBarIndex, paletteBarIndex, imageBarIndex, frameBarCount };

// Read from the settings file before the bars are made, and kept up to date by them.
inline std::array<DockSide, frameBarCount> barDockSide{};

bool RegisterBarClasses();
// Makes the four bars and their tooltip window.
bool CreateFrameBars(HWND frame);

// Places the docked bars along the edges of `area`, the frame's client area above the status bar, and returns the rest.
Rect DockFrameBars(Rect area);

// After sysColors and childFrameMetrics have changed.
void UpdateBarsForSystemChange();

// For the View menu's check marks.
bool IsBarShown(FrameBar bar);

// Enables or greys the buttons that need an open image.
void EnableToolBarButtons(bool enable);

// Latch a button whose state was changed from elsewhere.
void ShowToolBrushButton(bool pressed);
void ShowFullScreenButton(bool pressed);

// Makes the selection tool current as its StyleBar button does, unless it or the colour-region tool is current.
void ChooseSelectionTool();

// A bar is dragged through the frame, which hands on this timer, WM_MOUSEMOVE, WM_LBUTTONUP and WM_CAPTURECHANGED.
constexpr UINT_PTR barDragTimer = 100;
inline bool barDragActive = false;
LRESULT MsgBarDrag(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);

LRESULT CmdToggleToolBar(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdTogglePaletteBar(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdTogglePaintImageBar(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSystemColorBox(HWND owner, WORD command, WORD notification, HWND control);

// Shows on the PaletteBar, and in the status bar, that the current role has been given a colour from elsewhere.
void ShowRoleColor();
