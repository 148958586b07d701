// Changing the floating selection as a whole. Without one, the first two work on a deformation of the layers and the
// others do nothing. Whatever runs out of memory tells the user and leaves the selection as it was.
#pragma once

#include "common/pixels/picture.h"

// Back to the reference copy.
void UndoSelectionDeform();
// Trims the selection to its inside pixels, makes it the reference copy, and pulls its top-left corner into the view.
void ApplySelectionDeform();

// These start from the reference copy. A size that is out of range gives the reference size.
bool ResizeSelection(Size size);
bool FitSelectionToView(Rect place);  // in image pixels
void FadeSelection(int level);

// Puts the selection on a larger canvas whose margins, in the brush colour, belong to it. `place` counts from the top.
void ExpandSelectionCanvas(Size canvas, Point place);

// Floats a picture at this image point in the place of an earlier selection, which is discarded.
bool FloatPicture(Picture picture, Point position);
// The same for a bitmap of 8 or 24 bits, which is converted to the active image's depth and palette.
bool FloatBitmap(const Dib& dib, Point position);
