// Reading and writing image files of the eight formats, apart from any slot or window.
#pragma once

#include <string>

#include "app/shell/document/image_format.h"
#include "common/pixels/dib.h"

// Unknown for a name that ends in none of the formats' extensions.
FormatId FormatFromExtension(const std::string& path);

// A file's pixels as the editor holds them: bottom-up, one byte each or three.
struct LoadedImage {
    Dib dib;        // empty after a failure
    int depth = 0;  // 1, 4, 8 or 24
    int gifTransparent = -1;
    UINT error = 0;  // after a failure of the BMP reader, the text for ErrorBoxById
};

// Neither shows a message. LoadImageAs24 widens the pixels and leaves `depth` as the file has it.
LoadedImage ReadImageFile(const std::string& path, FormatId format);
LoadedImage LoadImageAs24(const std::string& path, FormatId format);

// Writes a bitmap with compressionOptions, without a message and without changing it. An existing file is replaced only
// by a whole new one.
[[nodiscard]] bool WriteImageFile(const std::string& path, FormatId format, const Dib& dib, int depth,
                                  int gifTransparent = -1);
