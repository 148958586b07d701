// Input smoothing, many samples at a time. libjpeg smooths one sample at a time, which took a third of a save of a
// photograph; this gives the very same samples.
#pragma once

#include "codecs/jpeg/jpeg_errors.h"

// Takes over the downsampling of a compression that jpeg_start_compress has begun, when it smooths by a factor of 1 to
// 100 and each of its components has either the full size or half of it each way. Any other compression is left to
// libjpeg.
void SmoothQuickly(jpeg_compress_struct& jpeg);
