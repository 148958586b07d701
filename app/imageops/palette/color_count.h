// How many different colours a picture uses.
#pragma once

#include <functional>

#include "common/pixels/pixel_view.h"
#include "common/pixels/progress.h"

// For one-byte pixels.
int CountUsedIndexes(ConstPixelView pixels, Progress progress = {});

// For 24 bits. `cancelled` is asked after each row, and ends the count where it has got to. 0 when memory is short.
int CountUsedColours(ConstPixelView pixels, const std::function<bool()>& cancelled = {});
