/*
 * Translates between clipboard bitmaps and the program's own. Reading checks the header first and
 * then leaves the pixels to ReadDib; 16 and 32 bits are refused with their own message. Writing
 * packs header, colour table and pixels into one global block, which the caller owns.
 */
#include "app/paint/selection/clipboard_formats.h"

#include "app/shell/files/bmp_reader.h"
#include "common/pixels/depth.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"
#include "common/win/palettes.h"
#include "libs/msgtext/message_ids.h"

namespace {

PastedImage Failure(UINT error = MSG_PASTE_FAILED) {
    return {{}, 0, error};
}

PastedImage Pasted(LoadedImage image) {
    return image.dib ? PastedImage{std::move(image.dib), image.depth} : Failure();
}

bool IsHighColor(int bitCount) {
    return bitCount == 16 || bitCount == 32;
}

GlobalBlock PackDib(const Dib& dib) {
    const int depth = dib.header.biBitCount;
    LayerHeader header = dib.header;
    header.biClrUsed = depth == 24 ? 0 : ColorCount(depth);
    // At 8 bits this is 40 + 256 * 4 = 1064 bytes; at 24 bits there is no table and the pixels
    // follow the header.
    const auto info = BytesOf(header).first(sizeof(BITMAPINFOHEADER) + header.UsedColors().size_bytes());

    // SetClipboardData requires movable memory.
    GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE, info.size() + dib.bits.size()));
    const Locked<uint8_t> bytes(block.get());
    if (!bytes)
        return nullptr;
    std::ranges::copy(dib.bits.Bytes(), std::ranges::copy(info, bytes.get()).out);
    return block;
}

}  // namespace

PastedImage ReadPackedDib(std::span<const uint8_t> block) {
    ByteReader reader(block);
    const auto info = reader.Read<BITMAPINFOHEADER>();
    // The size check also keeps the subtraction below from wrapping round, and the colour limit
    // bounds the table's length.
    if (!reader.Ok() || info.biSize < sizeof info || info.biClrUsed > DWORD{ColorCount(8)})
        return Failure();
    if (IsHighColor(info.biBitCount))
        return Failure(MSG_UNSUPPORTED_DEPTH);
    // Skips the rest of a longer header: one of 124 bytes has 84 more. A read past the end shows
    // in Ok() below.
    reader.Take(info.biSize - sizeof info);
    const auto colors = reader.Take(StoredColorCount(info) * sizeof(RGBQUAD));
    return reader.Ok() ? Pasted(ReadDib(info, colors, reader.Rest())) : Failure();
}

PastedImage ReadDibSection(HBITMAP bitmap, HPALETTE palette) {
    BITMAP info{};
    if (!GetObject(bitmap, sizeof info, &info))
        return Failure();
    std::optional<LayerHeader> header = LayerHeader::For(info.bmWidth, info.bmHeight, info.bmBitsPixel);
    // bmBits is null for a bitmap that is not a DIB section.
    if (!header || !info.bmBits || IsHighColor(info.bmBitsPixel))
        return Failure(MSG_UNSUPPORTED_DEPTH);
    std::ranges::copy(PaletteColors(palette), header->colors);
    return Pasted(
        ReadDib(*header, BytesOf(header->colors), {static_cast<const uint8_t*>(info.bmBits), header->biSizeImage}));
}

GlobalBlock MakeClipboardBitmap(const Dib& dib, int depth) {
    if (depth >= 8)
        return PackDib(dib);
    // Below 8 bits the pixels are still one byte each and must be packed together first.
    const Dib packed = RepackDib(dib, depth);
    return packed ? PackDib(packed) : nullptr;
}
