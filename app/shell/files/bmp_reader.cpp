/*
 * Decodes a BMP into a picture of 8 or 24 bits a pixel. ReadBmp checks the headers and cuts the
 * file into colour table and pixel data; ReadDib takes these parts, copies plain rows or expands
 * coded ones, then fills in resolution and colours and turns a top-down picture over. A failure
 * comes back as an empty dib with the string id of its message. The image's depth keeps the file's
 * own bit count, so it can be 1 or 4 while the pixels take 8 bits.
 */
#include "app/shell/files/bmp_reader.h"

#include <cstdlib>

#include "app/resources/strings.h"
#include "common/pixels/depth.h"
#include "common/pixels/transform.h"
#include "common/win/byte_reader.h"

namespace {

constexpr WORD bmpSignature = 'B' | 'M' << 8;

// Two bytes make a run of up to 255 pixels.
constexpr uint32_t bestPixelsPerByte = 128;

// What follows a run length of 0. Any higher value is a number of pixels that come one by one.
enum Escape : uint8_t { endOfRow, endOfBitmap, jump };

LoadedImage Failure(UINT error) {
    return {.error = error};
}

// A negative height stands for rows that run from the top down.
int64_t RowCount(const BITMAPINFOHEADER& info) {
    // Widened before abs, since the lowest 32-bit height has no positive counterpart in 32 bits.
    return std::abs(int64_t{info.biHeight});
}

bool IsSupported(const BITMAPINFOHEADER& info) {
    const int depth = info.biBitCount;
    const bool plain = info.biCompression == BI_RGB && (depth == 1 || depth == 4 || depth == 8 || depth == 24);
    const bool coded = (info.biCompression == BI_RLE4 && depth == 4) || (info.biCompression == BI_RLE8 && depth == 8);
    return (plain || coded) && info.biWidth > 0 && info.biHeight != 0;
}

LoadedImage ReadPlainRows(const BITMAPINFOHEADER& info, std::span<const uint8_t> data) {
    const std::optional<LayerHeader> header = LayerHeader::For(info.biWidth, RowCount(info), info.biBitCount);
    // Data beyond biSizeImage is ignored; less than that is an error.
    if (!header || header->biSizeImage > data.size())
        return Failure(IDS_READ_ERROR);
    Dib dib{*header, PageBuffer::CopyOf(data.first(header->biSizeImage))};
    if (info.biBitCount < 8)
        dib = RepackDib(dib, 8);
    return dib ? LoadedImage{std::move(dib)} : Failure(IDS_NO_MEMORY);
}

// Pixels beyond the end of a row are dropped, and those that the codes skip stay 0. False when the codes end too soon.
bool ExpandRuns(ByteReader codes, int depth, PixelView rows) {
    int x = 0, y = 0;
    // At 4 bits a byte gives two pixels, the high half first: a run of 3 with the value 0x12
    // writes 1, 2, 1. Since x never passes the width, the length of the run cannot become
    // negative.
    const auto put = [&](int count, auto byteFor) {
        const std::span<uint8_t> run = rows.Row(y).subspan(x, std::min(count, rows.width - x));
        for (size_t i = 0; i < run.size(); ++i)
            run[i] = depth == 8 ? byteFor(i) : i % 2 == 0 ? byteFor(i / 2) >> 4 : byteFor(i / 2) & 0x0F;
        x += static_cast<int>(run.size());
    };
    // A full last row ends the picture even without an endOfBitmap code. The test of y also keeps
    // Row in range after a row end or a jump.
    while (y < rows.height && !(y == rows.height - 1 && x == rows.width)) {
        const auto count = codes.Read<uint8_t>(), value = codes.Read<uint8_t>();
        if (!codes.Ok())
            return false;
        if (count > 0) {
            put(count, [=](size_t) { return value; });
        } else if (value == endOfBitmap) {
            break;
        } else if (value == endOfRow) {
            x = 0;
            ++y;
        } else if (value == jump) {
            // At the width, x makes further pixels of the row drop; at the height, y ends the
            // loop.
            x += std::min<int>(codes.Read<uint8_t>(), rows.width - x);
            y += std::min<int>(codes.Read<uint8_t>(), rows.height - y);
        } else {
            // Single pixels are padded to whole words: 5 pixels of 4 bits make (20 + 15) / 16 = 2
            // words, so 4 bytes are taken although 3 hold pixels.
            const auto pixels = codes.Take((value * depth + 15) / 16 * sizeof(WORD));
            if (codes.Ok())
                put(value, [=](size_t i) { return pixels[i]; });
        }
    }
    return codes.Ok();
}

LoadedImage ReadCodedRows(const BITMAPINFOHEADER& info, std::span<const uint8_t> data) {
    // Checked before allocating, so that a few bytes of data cannot claim a huge picture.
    if (!IsBelievable(info.biWidth, static_cast<uint32_t>(RowCount(info)), data.size(), bestPixelsPerByte))
        return Failure(IDS_READ_ERROR);
    Dib dib = Dib::Allocate(info.biWidth, RowCount(info), 8);
    if (!dib)
        return Failure(IDS_NO_MEMORY);
    return ExpandRuns(ByteReader(data), info.biBitCount, dib.Pixels()) ? LoadedImage{std::move(dib)}
                                                                       : Failure(IDS_READ_ERROR);
}

void Describe(const BITMAPINFOHEADER& info, ByteReader colors, LayerHeader& header) {
    header.biXPelsPerMeter = info.biXPelsPerMeter;
    header.biYPelsPerMeter = info.biYPelsPerMeter;
    // The table is as long as the file says, when it says a length that the depth can index.
    const DWORD whole = ColorCount(info.biBitCount);
    header.biClrUsed = info.biClrUsed > 0 && info.biClrUsed <= whole ? info.biClrUsed : whole;
    for (RGBQUAD& color : header.UsedColors())
        color = ToQuad(ToBgr(colors.Read<RGBQUAD>()));
}

}  // namespace

LoadedImage ReadBmp(std::span<const uint8_t> file) {
    ByteReader reader(file);
    const auto fileHeader = reader.Read<BITMAPFILEHEADER>();
    // A file too short for this header gets the read error below instead.
    if (reader.Ok() && fileHeader.bfType != bmpSignature)
        return Failure(IDS_NOT_A_DIB);
    const auto info = reader.Read<BITMAPINFOHEADER>();
    if (!reader.Ok())
        return Failure(IDS_READ_ERROR);
    if (info.biSize != sizeof info)
        return Failure(IDS_NOT_A_DIB);
    // Must come before StoredColorCount, which relies on a supported depth.
    if (!IsSupported(info))
        return Failure(IDS_UNSUPPORTED_DIB);
    const auto colors = reader.Take(StoredColorCount(info) * sizeof(RGBQUAD));
    if (!reader.Ok() || fileHeader.bfOffBits > file.size())
        return Failure(IDS_READ_ERROR);
    return ReadDib(info, colors, file.subspan(fileHeader.bfOffBits));
}

LoadedImage ReadDib(const BITMAPINFOHEADER& info, std::span<const uint8_t> colors, std::span<const uint8_t> data) {
    if (!IsSupported(info))
        return Failure(IDS_UNSUPPORTED_DIB);
    LoadedImage image = info.biCompression == BI_RGB ? ReadPlainRows(info, data) : ReadCodedRows(info, data);
    if (!image.dib)
        return image;
    image.depth = info.biBitCount;
    Describe(info, ByteReader(colors), image.dib.header);
    if (info.biHeight < 0)
        FlipPixels(image.dib.Pixels());
    return image;
}

size_t StoredColorCount(const BITMAPINFOHEADER& info) {
    if (info.biClrUsed == 0 && info.biBitCount != 24)
        return ColorCount(info.biBitCount);
    // Can exceed what the depth indexes: a 4-bit file that says 20 has 20 entries taken here, but
    // Describe keeps 16.
    return std::min<size_t>(info.biClrUsed, ColorCount(8));
}
