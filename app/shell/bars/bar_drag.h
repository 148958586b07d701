// Dragging one of the frame's bars by its grip. The bar holds the mouse for a moment, during which letting go moves
// nothing; then the frame takes over (MsgBarDrag).
#pragma once

#include "app/shell/bars/bar.h"

// Up during that first moment.
inline bool barGripHeld = false;

void BeginBarDrag(BarRecord& bar);
void CancelBarDrag();

// The size of a floating bar's window. The PaletteBar takes any length; the others are as long as their strips.
Size FloatingBarSize(const BarRecord& bar, Rect outline);
