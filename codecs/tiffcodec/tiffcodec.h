// tiffcodec.dll: TIFF files, over libtiff. Rows of 1 and 4 bits are packed, both ways.
#pragma once

#include "codecs/codec.h"

extern "C" {

uint8_t* __cdecl _TIFFLoad(const char* path, HGLOBAL header);

// `compression` is a value of the TIFF Compression tag.
BOOL __cdecl _TIFFSave(const char* path, HGLOBAL header, const uint8_t* bits, int compression);
}
