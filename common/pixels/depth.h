// Bitmaps from one depth to another. Each result is empty when memory is short.
#pragma once

#include <span>
#include <vector>

#include "common/pixels/dib.h"
#include "common/pixels/progress.h"

// Unpacks rows of 1 or 4 bits to one byte a pixel, packs them again, or widens 8 bits to 24. The colours stay.
Dib RepackDib(const Dib& source, int bitCount);

// 24 bits to 8. Up to 255 colours are kept exactly, in the order in which they occur; more are mapped onto `palette`.
Dib ReduceTo8Bit(const Dib& source, std::span<const RGBQUAD> palette, Progress progress = {});

// The 256 most frequent colours of a 24-bit bitmap: the palette that an image is reduced onto.
std::vector<RGBQUAD> PopularColors(const Dib& source);

// ReduceTo8Bit onto the bitmap's own PopularColors.
Dib ReduceToPopularColors(const Dib& source, Progress progress = {});
