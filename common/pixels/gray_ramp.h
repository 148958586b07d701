// The colour table of a picture whose indexes are grey levels.
#pragma once

#include <span>

#include "common/pixels/color.h"

// Fills two or more entries with even steps from black to white.
inline void FillGrayRamp(std::span<RGBQUAD> colors) {
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = ToQuad(Gray(static_cast<uint8_t>(i * 255 / (colors.size() - 1))));
}
