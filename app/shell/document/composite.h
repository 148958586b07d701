// Keeps the display buffer and the display palette of the active image in step with its layers.
#pragma once

#include "app/shell/document/slots.h"
#include "libs/dibkit/dibkit.h"

// Blends a part of the layers, counted from the top-left corner, into the same part of a target of their size.
void BlendActiveImage(Rect area, MaskedPixels masked, PixelView target);

// Rebuild the display buffer, or a part of it counted from the image's top-left corner. Neither repaints.
void CompositeLayers();
void CompositeArea(Rect area);

// After a change to pixels, masks or colours: composites, and repaints the window and the layer preview.
void ShowEdit();
// After a change that may have changed the size too: lays the window out as well.
void ShowNewLayout();

// A palette image gets the palette of its colour table. A 24-bit image gets one chosen from its pixels, which also
// becomes its colour table.
void RebuildDisplayPalette(PaletteMode mode = PaletteMode::Popular);

// Makes the display palette that of the main layer's colour table, at any depth.
void PaletteFromColorTable();
