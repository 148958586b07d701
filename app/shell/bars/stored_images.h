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

// Floats a stored image at the active image's top-left corner, in place of any selection. The entry keeps the depth
// and the colours that it is given for that.
void PasteBarImage(int entry);

// Gives an entry the pixels and the size of the floating selection.
void SaveSelectionAsBarImage(int entry);
