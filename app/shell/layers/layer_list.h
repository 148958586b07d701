// The Layers tab of the ToolBrush window: the list of the active image's layers, and the active layer's percent and
// preview. More of its interface is in document/notify.h.
#pragma once

#include <windows.h>

// Once the tab's controls are there.
void SetUpLayerList();

void DrawLayerThumb(HWND pane);

// For the user's choice in the list, and on the trackbar. A floating selection moves on to the chosen layer.
void ChooseLayer(LPARAM index);
void SetLayerPercent(int percent);
