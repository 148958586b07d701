// Reading and writing image files of the eight formats, apart from any slot or window.
#pragma once

#include <string>

#include "app/shell/document/image_format.h"
#include "app/shell/files/loaded_image.h"

// Unknown for a name that ends in none of the formats' extensions.
FormatId FormatFromExtension(const std::string& path);

// Neither shows a message of its own. LoadImageAs24 widens the pixels and leaves `depth` as the reader gave it.
LoadedImage ReadImageFile(const std::string& path, FormatId format);
LoadedImage LoadImageAs24(const std::string& path, FormatId format);

// Writes a bitmap with compressionOptions, without a message and without changing it. An existing file is replaced only
// by a whole new one.
[[nodiscard]] bool WriteImageFile(const std::string& path, FormatId format, const Dib& dib, int depth,
                                  int gifTransparent = -1);

// A GIF file holds no more than 256 colours, and a JPEG file holds a palette image only as greys.
constexpr bool ChangesColors(FormatId format, int depth) {
    return format == (depth == 24 ? FormatId::Gif : FormatId::Jpeg);
}

// WriteImageFile in two halves, for a caller that wants to know what has become of the colours. The first is for where
// ChangesColors; it gives 8 bits, or an empty bitmap when memory is short. The second takes what the format can hold.
Dib FitColorsToFile(const Dib& dib, int depth, int grayStrength);
[[nodiscard]] bool WriteFittedImage(const std::string& path, FormatId format, const Dib& dib, int depth,
                                    int gifTransparent);
