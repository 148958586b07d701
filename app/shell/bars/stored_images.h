// The images that the ImageBar keeps for pasting again and again.
#pragma once

#include <array>
#include <string>

#include "common/pixels/dib.h"

struct BarImage {
    Dib dib;  // of 8 or 24 bits; empty for a free entry
    std::string barImageName;
};

inline std::array<BarImage, 50> barImages;

// The entry that was last loaded or pasted.
inline int barImageIndex = 0;
