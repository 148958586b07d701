// Where the controls and the labels of the ToolBrush window lie, and when they are seen.
#pragma once

#include <windows.h>

#include "app/paint/toolbrush/control_ids.h"

inline ToolBrushTab toolBrushTab = ToolBrushTab::Brush;

// Empty, and hidden but for the tabs and the roll-up button.
void CreateToolBrushControls();

// Both go by toolBrushTab, and on the Tools tab by currentTool.
void ShowCurrentPage();
void PaintCurrentPage(HDC dc);

// Has a control that draws itself drawn again, if it can be seen.
void RedrawToolBrushControl(ToolBrushControl id);
