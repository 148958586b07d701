/*
 * Builds and resizes bitmap headers, with Reshape as the one place that checks a size, before it
 * writes any field.
 */
#include "common/pixels/layer_header.h"

std::optional<LayerHeader> LayerHeader::For(int64_t width, int64_t height, int bitCount) {
    // The zeros matter: BI_RGB is 0, and Reshape sets just the size, depth and biSizeImage.
    LayerHeader header{};
    if (!header.Reshape(width, height, bitCount))
        return std::nullopt;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biPlanes = 1;
    header.biClrUsed = ColorCount(bitCount);
    return header;
}

bool LayerHeader::Reshape(int64_t width, int64_t height, int bitCount) {
    const std::optional<size_t> bytes = ImageBytes(width, height, bitCount);
    if (!bytes)
        return false;
    biWidth = static_cast<LONG>(width);
    biHeight = static_cast<LONG>(height);
    biBitCount = static_cast<WORD>(bitCount);
    biSizeImage = static_cast<DWORD>(*bytes);
    return true;
}
