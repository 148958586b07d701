// rastercodecs.dll: TGA, PPM and PCX files.
#pragma once

#include "codecs/codec.h"

// The grey forms hold each pixel's blue byte. Any other positive value means Binary, any other negative one Text.
enum class PpmForm : int32_t { TextGray = -1, Text = 0, Binary = 1, BinaryGray = 2 };

extern "C" {

// TGA and PPM pixels have 24 bits, both ways.
uint8_t* WINAPI TGALoad(const char* path, HGLOBAL header);
BOOL WINAPI TGASave(const char* path, HGLOBAL header, const uint8_t* bits);
uint8_t* WINAPI PPMLoad(const char* path, HGLOBAL header);
BOOL WINAPI PPMSave(const char* path, HGLOBAL header, const uint8_t* bits, PpmForm form);

// PCX rows of 1 and 4 bits are packed, both ways.
uint8_t* WINAPI PCXLoad(const char* path, HGLOBAL header);
BOOL WINAPI PCXSave(const char* path, HGLOBAL header, const uint8_t* bits);
}
