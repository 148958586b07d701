// What the document and the other state tell the windows. The window code defines these, each beside the window that
// it is about. All of them do nothing where that window does not exist, as in the tests and the benchmark.
#pragma once

#include "common/pixels/geometry.h"
#include "common/pixels/progress.h"

// Image windows.
bool CreateImageWindow(int slot);
void RepaintImage(int slot);
// Repaints a part of the active image, counted from its top-left corner.
void RepaintImageArea(Rect area);
// After a change of size or zoom: fits the view and its scroll bars to the window again, and repaints.
void RelayoutImage(int slot);

// The bars.
void UpdateUndoButtons();
void RefreshPaletteBar();

// The Layers tab.
void FillLayerTree();
void PaintLayerThumb();

// The status bar's progress strip.
void StartScaleStatusBar(int steps);
void ProcessScaleStatusBar();
void EndScaleStatusBar();
constexpr Progress statusProgress{StartScaleStatusBar, ProcessScaleStatusBar, EndScaleStatusBar};

// Message boxes.
void ReportOutOfMemory();
void ReportNoFreeSlot();
void ReportTooManyLayers();
