// Gives each format's writer the depth and packing that it expects.
#include "app/shell/document/notify.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_files.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/png/png_codec.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/tiffcodec/tiffcodec.h"
#include "common/pixels/color_pixels.h"
#include "common/pixels/depth.h"
#include "common/pixels/gray.h"
#include "common/win/files.h"
#include "common/win/header_block.h"
#include "libs/dibkit/dibkit.h"

namespace {

// The bits that a pixel takes in the rows that go to the writer.
int WriterBitCount(FormatId format, int depth) {
    switch (format) {
    case FormatId::Ppm:
    case FormatId::Tga: return 24;
    case FormatId::Bmp:
    case FormatId::Tiff:
    case FormatId::Pcx: return depth;
    default: return std::max(depth, 8);
    }
}

int TransparentIndex(int original) {
    switch (compressionOptions.gifMode) {
    case GifMode::SaveOriginal: return original;
    case GifMode::SetNew: return compressionOptions.gifColor;
    default: return -1;
    }
}

bool EncodeGif(const char* path, const Dib& dib, int depth, int transparent) {
    LayerHeader header = dib.header;
    header.biBitCount = static_cast<WORD>(depth);
    return gifout(path, HeaderBlock(header), dib.bits.data(), static_cast<BYTE>(transparent), transparent < 0,
                  statusProgress.begin, statusProgress.step, statusProgress.end) == gifWritten;
}

// A file keeps the length of its colour table, but the PaletteBar offers every entry of the depth: the table grows to
// hold each index in use, which would otherwise have no colour in the file.
bool EncodeBmp(const char* path, const Dib& dib) {
    LayerHeader header = dib.header;
    if (header.biBitCount == 8 && header.biClrUsed != 0)
        header.biClrUsed = std::max<DWORD>(header.biClrUsed, HighestIndex(dib.Pixels()) + 1);
    return SaveDIB(path, HeaderBlock(header), dib.bits.data(), statusProgress.begin, statusProgress.step,
                   statusProgress.end);
}

bool Encode(const char* path, FormatId format, const Dib& dib, int depth, int gifTransparent) {
    const CompressionOptions& options = compressionOptions;
    const HeaderBlock header(dib.header);
    const uint8_t* const bits = dib.bits.data();
    switch (format) {
    case FormatId::Bmp: return EncodeBmp(path, dib);
    case FormatId::Gif: return EncodeGif(path, dib, depth, TransparentIndex(gifTransparent));
    case FormatId::Jpeg: return JPEGSave(path, header, bits, options.jpegQuality, options.jpegSmoothing);
    case FormatId::Ppm: return PPMSave(path, header, bits, PpmForm::Text);
    case FormatId::Tiff: return _TIFFSave(path, header, bits, tiffCodes[options.tiffChoice]);
    case FormatId::Tga: return TGASave(path, header, bits);
    case FormatId::Png: return PNGSave(path, header, bits, pngLevels[options.pngChoice], FALSE) == PngStatus::Written;
    case FormatId::Pcx: return PCXSave(path, header, bits);
    default: return false;
    }
}

// Each pixel becomes its grey level, under a table of all 256 greys.
Dib AsGrayLevels(const Dib& dib, int depth, int strength) {
    Dib gray = dib.Clone();
    if (!gray)
        return {};
    if (!HasGrayTable(gray.header))
        ApplyGray(gray, gray, strength);
    const WORD newDepth = LoadPalette(nullptr, HeaderBlock(gray.header), gray.bits.data(), PaletteKind::GrayRamp, depth,
                                      statusProgress.begin, statusProgress.step, statusProgress.end);
    return newDepth == 8 ? std::move(gray) : Dib{};
}

// For where ChangesColors: 8 bits, or an empty bitmap when memory is short.
Dib FitColorsToFile(const Dib& dib, int depth, int grayStrength) {
    return depth == 24 ? ReduceToPopularColors(dib, statusProgress) : AsGrayLevels(dib, depth, grayStrength);
}

// Writes what the format can hold.
bool WriteFittedImage(const std::string& path, FormatId format, const Dib& dib, int depth, int gifTransparent) {
    const int bitCount = WriterBitCount(format, depth);
    Dib repacked;
    const Dib& rows = bitCount == dib.header.biBitCount ? dib : repacked = RepackDib(dib, bitCount);
    return rows && ReplaceWholeFile(path, [&](const std::string& temporary) {
               return Encode(temporary.c_str(), format, rows, depth, gifTransparent);
           });
}

}  // namespace

WrittenImage WriteImageFile(const std::string& path, FormatId format, const Dib& dib, int depth, int gifTransparent,
                            int grayStrength) {
    const bool fit = ChangesColors(format, depth);
    WrittenImage image{.fitted = fit ? FitColorsToFile(dib, depth, grayStrength) : Dib{}};
    image.written = WriteFittedImage(path, format, fit ? image.fitted : dib, fit ? 8 : depth, gifTransparent);
    return image;
}
