// The three palette file formats, each of 2, 16 or 256 colours:
//     Binary  the 16-bit version 0x0300 and count, then the bytes red, green, blue and 4 for each colour
//     Text    the lines "ZELPALv01" and the count, then "red,green,blue, " for each colour, sixteen to a line
//     Jasc    the lines "JASC-PAL", "0100" and the count, then a line "red green blue" for each colour
#pragma once

#include <span>
#include <string>
#include <vector>

#include "libs/dibkit/dibkit.h"

struct PaletteFormat {
    PaletteKind kind;
    std::string (*write)(std::span<const RGBQUAD> colors);
    // No colours for a file of another format; black for those that a damaged file lacks.
    std::vector<RGBQUAD> (*read)(std::span<const uint8_t> file);
    const char* refusal;  // what the user is told about a file of another format
};

// Null for a kind that has no file.
const PaletteFormat* FindPaletteFormat(PaletteKind kind);
