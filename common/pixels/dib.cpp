#include "common/pixels/dib.h"

#include <cstring>

Dib Dib::Allocate(int64_t width, int64_t height, int bitCount) {
    const std::optional<LayerHeader> header = LayerHeader::For(width, height, bitCount);
    return header ? Dib{*header, PageBuffer::Allocate(header->biSizeImage)} : Dib{};
}

Dib Dib::Like(const LayerHeader& model, Size size) {
    Dib dib{model, {}};
    if (dib.header.Reshape(size.width, size.height, model.biBitCount))
        dib.bits = PageBuffer::Allocate(dib.header.biSizeImage);
    return dib;
}

Dib Dib::ForOverwrite(const LayerHeader& model, Size size) {
    Dib dib{model, {}};
    if (dib.header.Reshape(size.width, size.height, model.biBitCount))
        dib.bits = PageBuffer::ForOverwrite(dib.header.biSizeImage);
    const PixelView pixels = dib.Pixels();
    if (const size_t padding = pixels.stride - pixels.Row(0).size(); dib && padding > 0)
        for (int y = 0; y < pixels.height; ++y)
            std::memset(pixels.At(pixels.width, y), 0, padding);
    return dib;
}
