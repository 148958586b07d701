// Reads the first image of a TIFF file: in its own depth where a bitmap has that layout, otherwise as 24-bit colour.
#include "codecs/exchange.h"
#include "codecs/rows.h"
#include "codecs/tiffcodec/tiff_stream.h"
#include "codecs/tiffcodec/tiffcodec.h"
#include "common/pixels/gray_ramp.h"

namespace {

constexpr LONG pixelsPerMeter = 2834;  // 72 an inch

// LZW, the best of the general methods, stays below this. So does a fax page unless it is both huge and blank.
constexpr uint32_t bestRatio = 4096;

// The fax decoder clears sixteen bytes for each column before it looks at any data.
constexpr uint64_t maxWidth = 1 << 20;

struct Layout {
    uint32_t width, height, rowsPerStrip;
    uint32_t tileWidth, tileHeight;  // 0 in a file of strips
    uint16_t bitsPerSample, samplesPerPixel, sampleFormat, planarConfig, photometric, orientation;

    uint32_t BitsPerPixel() const { return uint32_t{bitsPerSample} * samplesPerPixel; }
};

Layout ReadLayout(TIFF* tiff) {
    Layout layout{};
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &layout.tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &layout.tileHeight);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &layout.rowsPerStrip);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planarConfig);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &layout.orientation);
    layout.rowsPerStrip = std::min(layout.rowsPerStrip, layout.height);
    return layout;
}

uint64_t InWholeTiles(uint64_t length, uint32_t tileLength) {
    return tileLength > 0 ? (length + tileLength - 1) / tileLength * tileLength : length;
}

// Counts in bytes, and all that libtiff would decode: a pixel may have any number of samples, and a tile any size.
bool FitsInFile(const Layout& layout, size_t fileBytes) {
    const uint64_t width = InWholeTiles(layout.width, layout.tileWidth);
    const uint64_t rowBytes = (width * layout.BitsPerPixel() + 7) / 8;
    return width <= maxWidth && rowBytes > 0 &&
           IsBelievable(rowBytes, InWholeTiles(layout.height, layout.tileHeight), fileBytes, bestRatio);
}

// Whether the file's rows are those of a bitmap, but for the order of red and blue.
bool HasBitmapRows(TIFF* tiff, const Layout& layout) {
    if (TIFFIsTiled(tiff) || layout.sampleFormat != SAMPLEFORMAT_UINT)
        return false;
    const bool gray = layout.photometric == PHOTOMETRIC_MINISWHITE || layout.photometric == PHOTOMETRIC_MINISBLACK;
    if (layout.samplesPerPixel == 1)
        return layout.bitsPerSample == 1 ||
               (IsPaletteDepth(layout.bitsPerSample) && (gray || layout.photometric == PHOTOMETRIC_PALETTE));
    return layout.samplesPerPixel == 3 && layout.bitsPerSample == 8 && layout.planarConfig == PLANARCONFIG_CONTIG &&
           (gray || layout.photometric == PHOTOMETRIC_RGB);
}

void ReadColors(TIFF* tiff, uint16_t photometric, std::span<RGBQUAD> colors) {
    const uint16_t *red, *green, *blue;
    if (photometric == PHOTOMETRIC_PALETTE && TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) {
        const auto narrow = [](int value) { return static_cast<uint8_t>(value * 255 / 65535); };
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = ToQuad(Rgb{narrow(red[i]), narrow(green[i]), narrow(blue[i])});
        return;
    }
    FillGrayRamp(colors);
    if (photometric == PHOTOMETRIC_MINISWHITE)
        std::ranges::reverse(colors);
}

Dib ReadStrips(TIFF* tiff, const Layout& layout) {
    Dib dib = Dib::Allocate(layout.width, layout.height, layout.BitsPerPixel());
    const PixelView rows = PackedRows(dib.header, dib.bits.data());
    PageBuffer strip = PageBuffer::Allocate(int64_t{rows.width} * layout.rowsPerStrip);
    if (!dib || !strip)
        return {};

    const bool trueColor = dib.header.biBitCount == 24;
    for (uint32_t y = 0; y < layout.height; ++y) {
        const uint32_t rowInStrip = y % layout.rowsPerStrip;
        if (rowInStrip == 0) {
            const tmsize_t size = std::min(layout.rowsPerStrip, layout.height - y) * rows.width;
            if (TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, y, 0), strip.data(), size) != size)
                return {};
        }
        const auto line = strip.Bytes().subspan(rowInStrip * rows.width, rows.width);
        if (trueColor)
            SwapRedAndBlue(line, rows.Row(y));
        else
            std::ranges::copy(line, rows.Row(y).begin());
    }
    if (!trueColor)
        ReadColors(tiff, layout.photometric, dib.header.UsedColors());
    return dib;
}

// libtiff multiplies red, green and blue by their alpha, which shows them over black.
Dib ReadAsTrueColor(TIFF* tiff, const Layout& layout) {
    constexpr int stopOnError = 1;
    Dib dib = Dib::Allocate(layout.width, layout.height, 24);
    if (!dib)
        return {};
    PageBuffer raster = PageBuffer::Allocate(int64_t{layout.width} * layout.height * sizeof(uint32_t));
    const std::span<uint32_t> pixels = raster.As<uint32_t>();
    // Asking for the file's own orientation keeps its rows in the order in which ReadStrips delivers them.
    if (!raster ||
        !TIFFReadRGBAImageOriented(tiff, layout.width, layout.height, pixels.data(), layout.orientation, stopOnError))
        return {};

    // A raster pixel has the layout of a COLORREF, with alpha in the spare byte.
    for (uint32_t y = 0; y < layout.height; ++y)
        std::ranges::transform(pixels.subspan(y * layout.width, layout.width), dib.Pixels().RowOf<Bgr>(y).begin(),
                               [](COLORREF pixel) { return ToBgr(pixel); });
    return dib;
}

Dib ReadTiff(std::span<const uint8_t> file, const char* name) {
    TiffStream stream{.source = file};
    const Tiff tiff = OpenTiff(stream, name);
    if (!tiff)
        return {};
    const Layout layout = ReadLayout(tiff.get());
    if (!FitsInFile(layout, file.size()))
        return {};
    Dib dib;
    if (HasBitmapRows(tiff.get(), layout))
        dib = ReadStrips(tiff.get(), layout);
    else if (IsBelievable(layout.width, layout.height, file.size(), bestRatio))
        dib = ReadAsTrueColor(tiff.get(), layout);
    dib.header.biXPelsPerMeter = dib.header.biYPelsPerMeter = pixelsPerMeter;
    return dib;
}

}  // namespace

uint8_t* __cdecl _TIFFLoad(const char* path, HGLOBAL header) {
    const TiffMessages messages;
    const std::optional<PageBuffer> file = ReadWholeFile(path);
    return file ? HandOver(ReadTiff(file->Bytes(), path), header) : nullptr;
}
