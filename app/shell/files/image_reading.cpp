// Brings whatever a format's reader returns into the form in which the editor holds images.
#include "app/resources/strings.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/bmp_reader.h"
#include "app/shell/files/image_files.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/png/png_codec.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/tiffcodec/tiffcodec.h"
#include "common/pixels/depth.h"
#include "common/pixels/nearest_color.h"
#include "common/pixels/transform.h"
#include "common/win/files.h"
#include "common/win/header_block.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

// Runs a codec's reader. Some hold their pixels in `heldBits` bits, whatever depth they report.
LoadedImage Decode(const std::string& path, auto reader, std::optional<int> heldBits = {}) {
    LayerHeader header{};
    uint8_t* const bits = reader(path.c_str(), HeaderBlock(header));
    // Taken before Reshape, which is given the held bits instead: a palette PNG that reports 4 is
    // reshaped with 24, while its `depth` stays 4.
    const int depth = header.biBitCount;
    if (!header.Reshape(header.biWidth, header.biHeight, heldBits.value_or(depth))) {
        // The pixels have no owner until Adopt takes them, so this way out must release them
        // itself.
        ReleasePages(bits);
        return {};
    }
    // Follows the reported depth, not the held one, because IndexedByOwnColors looks up the file's
    // colours in this table.
    header.biClrUsed = ColorCount(depth);
    return {{header, PageBuffer::Adopt(bits, header.biSizeImage)}, depth};
}

// For the readers that return packed rows, the top one first.
LoadedImage Upright(LoadedImage image) {
    // Pixels of 1 or 4 bits are widened to a byte while `depth` keeps the file's value. Repacking
    // can leave the bitmap empty, hence the test before the flip.
    if (image.dib.header.biBitCount < 8)
        image.dib = RepackDib(image.dib, 8);
    if (image.dib)
        FlipPixels(image.dib.Pixels());
    return image;
}

LoadedImage ReadBmpSilent(const std::string& path) {
    if (const std::optional<PageBuffer> file = ReadWholeFile(path))
        return ReadBmp(file->Bytes());
    // Opening the file once more tells the two failures apart: one that opens had an error in
    // reading, one that does not is reported as not found.
    return {.error = UINT(OpenForReading(path) ? IDS_READ_ERROR : IDS_FILE_NOT_FOUND)};
}

LoadedImage ReadGifFile(const std::string& path) {
    const auto reader = [](const char* name, HGLOBAL header) {
        return gifinfo(name, header, statusProgress.begin, statusProgress.step, statusProgress.end);
    };
    LoadedImage image = Decode(path, reader, 8);
    // The reader passes transparency in the two resolution fields, which are zeroed here so that
    // they are not taken for a resolution. A flag of 1 with index 0 gives 0, a valid index; a flag
    // of 0 gives -1.
    const bool transparent = std::exchange(image.dib.header.biXPelsPerMeter, 0) != 0;
    const int index = std::exchange(image.dib.header.biYPelsPerMeter, 0);
    image.gifTransparent = transparent ? index : -1;
    return image;
}

// Finds each pixel's colour in the bitmap's own table.
Dib IndexedByOwnColors(const Dib& source) {
    LayerHeader model = source.header;
    model.biBitCount = 8;
    Dib result = Dib::Like(model, source.Extent());
    NearestColor nearest(source.header.UsedColors());
    // When memory is short `result` is empty, the loop does not run and the empty bitmap goes back
    // to the caller.
    for (int y = 0; result && y < source.header.biHeight; ++y)
        nearest.MapRow(source.Pixels().RowOf<Bgr>(y), result.Pixels().Row(y));
    return result;
}

LoadedImage ReadPngFile(const std::string& path) {
    LoadedImage image = Decode(path, PNGLoad, 24);
    if (image.dib && image.depth != 24)
        image.dib = IndexedByOwnColors(image.dib);
    return Upright(std::move(image));
}

}  // namespace

FormatId FormatFromExtension(const std::string& path) {
    const std::string name = LowerCase(FileNameOf(path));
    // Without its last letter, .jpeg ends in jpe and .tiff in tif. For an empty name the count
    // wraps round to the largest value, and substr clips it to nothing.
    const std::string_view butLast = std::string_view(name).substr(0, name.size() - 1);
    if (name.ends_with("jif") || butLast.ends_with("jpe"))
        return FormatId::Jpeg;
    if (butLast.ends_with("tif"))
        return FormatId::Tiff;
    // An id is a position in formatExtension counted from 1, so the table must keep the order of
    // FormatId.
    for (int id = 1; const char* extension : formatExtension) {
        if (name.ends_with(extension))
            return static_cast<FormatId>(id);
        ++id;
    }
    return FormatId::Unknown;
}

LoadedImage ReadImageFile(const std::string& path, FormatId format) {
    // BMP and GIF bypass Upright, so their readers must themselves deliver bottom-up rows with
    // whole bytes per pixel.
    switch (format) {
    case FormatId::Bmp: return ReadBmpSilent(path);
    case FormatId::Gif: return ReadGifFile(path);
    case FormatId::Jpeg: return Upright(Decode(path, JPEGLoad));
    case FormatId::Ppm: return Upright(Decode(path, PPMLoad));
    case FormatId::Tiff: return Upright(Decode(path, _TIFFLoad));
    case FormatId::Tga: return Upright(Decode(path, TGALoad));
    case FormatId::Png: return ReadPngFile(path);
    case FormatId::Pcx: return Upright(Decode(path, PCXLoad));
    default: return {};
    }
}

LoadedImage LoadImageAs24(const std::string& path, FormatId format) {
    LoadedImage image = ReadImageFile(path, format);
    // A palette PNG leaves here with a depth of 8, even if it was read as 1 or 4; other formats
    // keep theirs. If repacking fails, `depth` is still set, so callers must test `dib`.
    if (image.dib && image.depth != 24) {
        image.dib = RepackDib(image.dib, 24);
        if (format == FormatId::Png)
            image.depth = 8;
    }
    return image;
}
