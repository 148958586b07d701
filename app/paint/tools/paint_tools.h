// What the tools that paint do with the mouse on the active image. Points are in window pixels.
#pragma once

#include "app/paint/tools/rubber_band.h"

// A stroke of the pen or the airbrush. Its end records the step, and does nothing when there is no stroke.
void ToolStrokeBegin(HWND window, Point point);
void ToolStrokeMove(Point point);
void ToolStrokeEnd();

// Paints objectShape in the place of a band, and records the step.
void PaintShape(const Band& band);

// Does nothing outside the view.
void FloodFillAt(Point point);

// Gives the role that is being edited the colour of the active layer's nearest pixel.
void PickImageColor(Point point);
