// Lets libtiff read bytes in memory, or write through a FileWriter.
#pragma once

#include <tiffio.h>

#include "common/win/files.h"

// One of `source` and `target` is set. A stream must outlive the Tiff that is opened on it.
struct TiffStream {
    std::span<const uint8_t> source;
    FileWriter* target = nullptr;
    uint64_t position = 0, size = source.size();
};

using Tiff = Owned<TIFF*, TIFFClose>;

// Null when libtiff refuses the stream.
Tiff OpenTiff(TiffStream& stream, const char* name);
