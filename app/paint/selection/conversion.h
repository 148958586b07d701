// Brings a bitmap from elsewhere to the depth and the palette of an open image.
#pragma once

#include "app/shell/document/slots.h"

// Gives each pixel of an 8-bit bitmap the index of the palette's nearest colour. An index whose colour is the same in
// both tables stays as it is.
void RemapPastedPalette(Dib& dib, std::span<const RGBQUAD> palette);

// These take 8 or 24 bits. The result has the image's colour table, and is empty when memory is short.
Dib ConvertForImage(const Dib& dib, Slot& image);
Picture ConvertForImage(const Picture& picture, Slot& image);

// For an image of 16 or 2 colours, a pasted bitmap whose `depth` is 8 or more is first reduced as a change of depth
// would reduce it.
Dib ConvertPasted(Dib dib, int depth, Slot& image);
