// Keeps the display buffer and the display palette of the active image in step with its layers.
#pragma once

#include "app/shell/document/slots.h"
#include "libs/dibkit/dibkit.h"

// Blends a part of the layers, counted from the top-left corner, into the same part of a target of their size.
void BlendActiveImage(Rect area, MaskedPixels masked, PixelView target);

// Rebuild the display buffer, or a part of it counted from the image's top-left corner. Neither repaints. Both see to
// it that the colour count of a palette image covers the indexes of the part.
void CompositeLayers();
void CompositeArea(Rect area);

// Raises the colour count of a palette image to cover every index in a part of its pixels, counted from the top-left
// corner. A table that a file gave short stays short as long as nothing is drawn in a later entry.
void CoverUsedIndexes(Rect area);

// After a change to pixels, masks or colours: composites, and repaints the window and the layer preview.
void ShowEdit();
// After a change that may have changed the size too: lays the window out as well.
void ShowNewLayout();

// A palette image gets the palette of its colour table. A 24-bit image gets one chosen from its pixels, which also
// becomes its colour table.
void RebuildDisplayPalette(PaletteMode mode = PaletteMode::Popular);

// Makes the display palette that of the main layer's colour table, at any depth.
void PaletteFromColorTable();
