// Reading and writing image files of the eight formats, apart from any slot or window.
#pragma once

#include <string>

#include "app/shell/document/image_format.h"
#include "app/shell/files/loaded_image.h"
#include "common/pixels/gray.h"

// Unknown for a name that ends in none of the formats' extensions.
FormatId FormatFromExtension(const std::string& path);

// Neither shows a message of its own. LoadImageAs24 widens the pixels and leaves `depth` as the reader gave it.
LoadedImage ReadImageFile(const std::string& path, FormatId format);
LoadedImage LoadImageAs24(const std::string& path, FormatId format);

// A GIF file holds no more than 256 colours, and a JPEG file holds a palette image only as greys.
constexpr bool ChangesColors(FormatId format, int depth) {
    return format == (depth == 24 ? FormatId::Gif : FormatId::Jpeg);
}

// What a file has been given. Where ChangesColors, `fitted` is the bitmap of 8 bits that it holds instead.
struct WrittenImage {
    bool written = false;
    Dib fitted;

    explicit operator bool() const { return written; }
};

// Writes a bitmap with compressionOptions, without a message and without changing it. Where the format changes the
// colours, a palette image is greyed by `grayStrength`. An existing file is replaced only by a whole new one.
// Both Save and Batch write through here.
[[nodiscard]] WrittenImage WriteImageFile(const std::string& path, FormatId format, const Dib& dib, int depth,
                                          int gifTransparent = -1, int grayStrength = defaultGrayStrength);
