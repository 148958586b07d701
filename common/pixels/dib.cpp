#include "common/pixels/dib.h"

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
