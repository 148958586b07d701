// The colours that the PaletteBar offers for a 24-bit image: thirty ramps, one after the other. They are shown as
// square blocks in four lanes, filling each place along the strip before the next.
#pragma once

#include <array>
#include <optional>

#include "common/pixels/color.h"

constexpr int spectrumBlocks = 5120, spectrumLanes = 4;

extern const std::array<Bgr, spectrumBlocks> spectrum;

// A block of exactly this colour: the first that is met on the strip as shown, from its bottom up and left to right.
std::optional<int> FindSpectrumBlock(Bgr color, bool verticalStrip);
