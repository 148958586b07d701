// Reads BMP files with a 40-byte header and 1, 4, 8 or 24 bits a pixel: plain or run-length coded, either way up.
#pragma once

#include <span>

#include "app/shell/files/loaded_image.h"

LoadedImage ReadBmp(std::span<const uint8_t> file);

// The same from the parts that a file and a clipboard block have in common.
LoadedImage ReadDib(const BITMAPINFOHEADER& info, std::span<const uint8_t> colors, std::span<const uint8_t> data);

// The entries of the colour table that follows the header.
size_t StoredColorCount(const BITMAPINFOHEADER& info);
