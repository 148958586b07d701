// Writes a palette or true-colour PNG file.
#include "codecs/attempt.h"
#include "codecs/exchange.h"
#include "codecs/png/png_codec.h"
#include "codecs/png/png_errors.h"
#include "codecs/rows.h"
#include "common/pixels/color_pixels.h"
#include "common/win/files.h"

namespace {

// PNGSave checks the source, opens the file, and runs WritePng under a recovery point. libpng
// passes its output to this callback, which finds the FileWriter through the I/O pointer. A failed
// write is raised as a libpng error, so encoding stops there and PNGSave reports Failed.
void OnWrite(png_struct* png, png_byte* bytes, size_t count) {
    FileWriter& file = *static_cast<FileWriter*>(png_get_io_ptr(png));
    file.Write({bytes, count});
    if (!file)
        png_error(png, "cannot write");
}

void OnFlush(png_struct*) {}

// A file with an index beyond its palette is invalid, so the palette grows to hold every index that occurs.
void SetPalette(png_struct* png, png_info* info, const LayerHeader& header, ConstPixelView indexes) {
    // With 10 used colours and a highest index of 12, 13 entries are wanted. The call below caps
    // that at what the bit depth can address, since a PNG palette may not be longer.
    const int wanted = std::max(static_cast<int>(header.UsedColors().size()), HighestIndex(indexes) + 1);
    png_color palette[PNG_MAX_PALETTE_LENGTH];
    std::ranges::transform(header.colors, palette, [](RGBQUAD color) {
        return png_color{color.rgbRed, color.rgbGreen, color.rgbBlue};
    });
    png_set_PLTE(png, info, palette, std::min(wanted, ColorCount(header.biBitCount)));
}

void WritePng(png_struct* png, png_info* info, const LayerHeader& header, const uint8_t* bits, bool interlaced) {
    const bool indexed = header.biBitCount != 24;
    // PNG stores the top row first. Palette rows have one byte to a pixel here, whatever the
    // depth.
    const ConstPixelView rows = (indexed ? IndexRows(header, bits) : header.View(bits)).TopDown();
    png_set_IHDR(png, info, rows.width, rows.height, indexed ? header.biBitCount : 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        SetPalette(png, info, header, rows);
    png_write_info(png, info);

    // Lets libpng pack those one-byte indexes into the 1 or 4 bits that the header announces.
    png_set_packing(png);
    png_set_bgr(png);
    // There are seven passes with interlacing and one without. Each pass is given every row in
    // full, and libpng picks the pixels that belong to it.
    for (int passes = png_set_interlace_handling(png); passes > 0; --passes)
        for (int y = 0; y < rows.height; ++y)
            png_write_row(png, rows.At(0, y));
    png_write_end(png, nullptr);
}

}  // namespace

PngStatus WINAPI PNGSave(const char* path, HGLOBAL header, const uint8_t* bits, int level, BOOL interlace) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    if (!source)
        return PngStatus::CannotCreate;
    // Tested before the file is opened, so a depth that can't be written leaves the path alone.
    if (!IsFileDepth(source->biBitCount))
        return PngStatus::Failed;
    FileWriter file(path);
    if (!file)
        return PngStatus::CannotCreate;

    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    png_info* info = png_create_info_struct(png);
    const ScopeExit destroy([&] { png_destroy_write_struct(&png, &info); });
    if (!info)
        return PngStatus::OutOfMemory;

    png_set_write_fn(png, &file, OnWrite, OnFlush);
    png_set_compression_level(png, level);
    const bool encoded = Attempt(png_jmpbuf(png), [&] { WritePng(png, info, *source, bits, interlace == 1); });
    // Closing counts too: the file is reported as written only if both the encoding and the close
    // succeed.
    return encoded && file.Close() ? PngStatus::Written : PngStatus::Failed;
}
