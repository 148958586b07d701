// Writes a TIFF file of one image.
#include <utility>

#include "codecs/exchange.h"
#include "codecs/rows.h"
#include "codecs/tiffcodec/tiff_stream.h"
#include "codecs/tiffcodec/tiffcodec.h"

namespace {

// JPEG works on blocks, and libtiff takes only strips that are made of whole ones.
constexpr uint32_t jpegRowsPerStrip = 16;

// The colour table is looked at only once 24-bit images have left. A 1-bit image in black and
// white, in either order, needs no colour map; one in two other colours is written as a palette
// image, and so is one of more bits, even if it is gray.
int PhotometricOf(const LayerHeader& header) {
    if (header.biBitCount == 24)
        return PHOTOMETRIC_RGB;
    const std::pair colors(ToBgr(header.colors[0]), ToBgr(header.colors[1]));
    if (header.biBitCount == 1 && colors == std::pair(Gray(0), Gray(255)))
        return PHOTOMETRIC_MINISBLACK;
    if (header.biBitCount == 1 && colors == std::pair(Gray(255), Gray(0)))
        return PHOTOMETRIC_MINISWHITE;
    return PHOTOMETRIC_PALETTE;
}

bool SetColorMap(TIFF* tiff, std::span<const RGBQUAD> colors) {
    // This is 257, so 255 becomes 65535 and 128 becomes 32896, which the reader's ReadColors
    // narrows to exactly 128 again.
    constexpr uint16_t widen = 65535 / 255;
    // libtiff copies as many entries as the bits per sample allow, so a shorter colour table must
    // be filled up with zeros.
    uint16_t red[256] = {}, green[256] = {}, blue[256] = {};
    for (size_t i = 0; i < colors.size(); ++i) {
        red[i] = colors[i].rgbRed * widen;
        green[i] = colors[i].rgbGreen * widen;
        blue[i] = colors[i].rgbBlue * widen;
    }
    return TIFFSetField(tiff, TIFFTAG_COLORMAP, red, green, blue);
}

bool SetFields(TIFF* tiff, const LayerHeader& header, int compression) {
    const auto set = [tiff](uint32_t tag, auto value) { return TIFFSetField(tiff, tag, value) == 1; };
    const int samples = header.biBitCount == 24 ? 3 : 1;
    const int photometric = PhotometricOf(header);
    // The bits per sample go in before the colour map, whose length libtiff takes from them. The
    // first tag refused ends the chain.
    return set(TIFFTAG_IMAGEWIDTH, header.biWidth) && set(TIFFTAG_IMAGELENGTH, header.biHeight) &&
           set(TIFFTAG_BITSPERSAMPLE, header.biBitCount / samples) && set(TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
           set(TIFFTAG_COMPRESSION, compression) && set(TIFFTAG_PHOTOMETRIC, photometric) &&
           set(TIFFTAG_DOCUMENTNAME, " ") && set(TIFFTAG_IMAGEDESCRIPTION, " ") &&
           set(TIFFTAG_SAMPLESPERPIXEL, samples) &&
           set(TIFFTAG_ROWSPERSTRIP, compression == COMPRESSION_JPEG ? jpegRowsPerStrip : 1) &&
           set(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) && set(TIFFTAG_SOFTWARE, " ") &&
           set(TIFFTAG_DATETIME, "2000:01:01 12:00:00") &&
           (photometric != PHOTOMETRIC_PALETTE || SetColorMap(tiff, header.UsedColors()));
}

bool WriteRows(TIFF* tiff, const LayerHeader& header, const uint8_t* bits) {
    // Top-down order agrees with the orientation tag, and compressed rows must reach libtiff in
    // sequence. The width counts bytes here: ten 1-bit pixels make 2.
    const ConstPixelView rows = PackedRows(header, bits).TopDown();
    // libtiff may change the line that it is given.
    PageBuffer line = PageBuffer::Allocate(rows.width);
    if (!line)
        return false;
    for (int y = 0; y < rows.height; ++y) {
        if (header.biBitCount == 24)
            SwapRedAndBlue(rows.Row(y), line.Bytes());
        else
            std::ranges::copy(rows.Row(y), line.data());
        if (TIFFWriteScanline(tiff, line.data(), y, 0) != 1)
            return false;
    }
    return true;
}

bool WriteTiff(FileWriter& file, const char* name, const LayerHeader& header, const uint8_t* bits, int compression) {
    TiffStream stream{.target = &file};
    const Tiff tiff = OpenTiff(stream, name);
    // Closing a TIFF returns no result, so the flush writes what is pending while a failure can
    // still be reported. The Tiff closes as this returns, before the caller closes the file.
    return tiff && SetFields(tiff.get(), header, compression) && WriteRows(tiff.get(), header, bits) &&
           TIFFFlush(tiff.get());
}

}  // namespace

BOOL __cdecl _TIFFSave(const char* path, HGLOBAL header, const uint8_t* bits, int compression) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    // The Compression tag holds 16 bits, so a larger or negative value is refused here.
    if (!source || !IsFileDepth(source->biBitCount) || !std::in_range<uint16_t>(compression))
        return FALSE;
    // Declared before the writer, so the message box appears only after the writer is gone.
    const TiffMessages messages;
    FileWriter file(path);
    return file && WriteTiff(file, path, *source, bits, compression) && file.Close();
}
