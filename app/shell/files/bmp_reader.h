// Reads BMP files with a 40-byte header and 1, 4, 8 or 24 bits a pixel: plain or run-length coded, either way up.
#pragma once

#include <span>

#include "app/shell/files/loaded_image.h"

LoadedImage ReadBmp(std::span<const uint8_t> file);
