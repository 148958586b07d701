// Handlers that keep libpng from printing: an error returns to the recovery point, a warning is dropped.
#pragma once

#include <png.h>

[[noreturn]] inline void OnPngError(png_struct* png, const char*) {
    png_longjmp(png, 1);
}

inline void OnPngWarning(png_struct*, const char*) {}
