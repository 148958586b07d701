// Changing the floating selection as a whole. Without one, the first two work on a deformation of the layers.
#pragma once

#include "common/pixels/color.h"
#include "common/pixels/geometry.h"

// Back to the reference copy.
void UndoSelectionDeform();
// Trims the selection to its inside pixels and makes it the reference copy.
void ApplySelectionDeform();

// These start from the reference copy.
bool ResizeSelection(Size size);
void FadeSelection(int level);

// Puts the selection on a larger canvas whose margins, in the brush colour, belong to it. `place` counts from the top.
void ExpandSelectionCanvas(Size canvas, Point place);

// Pastes a bitmap of 8 or 24 bits at this image point, converted to the active image's depth and palette.
struct Dib;
bool FloatBitmap(const Dib& dib, Point position);
