// jpeg.dll: JPEG files, over libjpeg-turbo.
#pragma once

#include "codecs/codec.h"

extern "C" {

uint8_t* WINAPI JPEGLoad(const char* path, HGLOBAL header);

// 8-bit pixels are written as grey levels.
BOOL WINAPI JPEGSave(const char* path, HGLOBAL header, const uint8_t* bits, int quality, int smoothing);
}
