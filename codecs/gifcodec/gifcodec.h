// gifcodec.dll: GIF files. Pixels are one byte each and bottom-up, both ways, whatever the bit count says.
#pragma once

#include "codecs/codec.h"

constexpr int gifWritten = 1;
constexpr int gifCannotCreate = -1;  // or write the screen and its colours; also for a picture too large for the format
constexpr int gifCannotDescribe = -2;  // the image descriptor cannot be written
constexpr int gifBadHeader = -4;
constexpr int gifCannotEncode = -8;  // the bit count is not 1, 4 or 8, or memory is short
constexpr int gifCannotStart = -9;   // the code size and the first clear code cannot be written
constexpr int gifCannotWrite = -10;  // the pixels cannot be written

extern "C" {

// When the file has a transparent colour, biXPelsPerMeter is not 0 and biYPelsPerMeter is its index.
uint8_t* WINAPI gifinfo(const char* path, HGLOBAL header, ProgressBegin, ProgressStep, ProgressEnd);

// Returns gifWritten or a negative failure code. With `noTransparency` 1 the index is not written.
int WINAPI gifout(const char* path, HGLOBAL header, const uint8_t* bits, BYTE transparentIndex, BYTE noTransparency,
                  ProgressBegin, ProgressStep, ProgressEnd);
}
