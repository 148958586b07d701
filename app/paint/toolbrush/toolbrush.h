// The ToolBrush window, with its Tools, Brush, Layers and Eye tabs, as the rest of the editor sees it. It also
// defines the two trackbar functions of selection/notify.h.
#pragma once

#include <windows.h>

#include "app/paint/selection/notify.h"
#include "common/pixels/geometry.h"

inline HWND toolBrushWindow;
inline bool toolBrushShown = true;
// Saved in the settings file.
inline bool toolBrushRollUp = false;

bool RegisterToolBrushClass();
void CreateToolBrushWindow(HWND frame);

// After sysColors and childFrameMetrics have changed. The window is unrolled to its whole size.
void ForwardSysColorChange();

// Shows the options of currentTool and makes its slot toolSlot. Called after every change of the tool, of the active
// image, of maskPaintMode or of maskPaintAdd.
void ShowToolControls();
// After the active image's zoom may have changed.
void ShowActiveZoom();

// For every mouse move over the active image. The point is in its window's pixels.
void ToolBrushAutoRollUp();
void PaintEyeView(Point point);

LRESULT CmdToggleToolBrush(HWND owner, WORD command, WORD notification, HWND control);
