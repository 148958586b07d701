// Choosing a palette file, for the active image or for a new one.
#pragma once

#include <optional>
#include <string>

#include "libs/dibkit/dibkit.h"

// The kind of file that was chosen last.
inline PaletteKind paletteKind = PaletteKind::Binary;

// Nothing after Cancel, and after telling the user that the active image has 24 bits.
std::optional<std::string> ChoosePaletteToOpen(HWND owner);
