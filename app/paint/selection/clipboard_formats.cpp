#include "app/paint/selection/clipboard_formats.h"

#include <cstdlib>

#include "app/imageops/palette/depth.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"
#include "common/win/palettes.h"
#include "libs/msgtext/message_ids.h"

namespace {

PastedImage Failure(UINT error = MSG_PASTE_FAILED) {
    return {{}, 0, error};
}

bool IsEditorDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24;
}

// Rows of any depth, padding and all, as plain bytes.
template <typename Byte>
BasicPixelView<Byte> RawRows(Byte* bits, const LayerHeader& header) {
    return {bits, header.Stride(), header.biHeight, 1, header.Stride()};
}

// `rows` holds as many bytes as the header describes.
PastedImage TakeRows(const LayerHeader& header, const uint8_t* rows, bool topDown) {
    Dib dib = Dib::Like(header, header.Extent());
    if (!dib)
        return Failure();
    const ConstPixelView source = RawRows(rows, header);
    CopyPixels(topDown ? source.TopDown() : source, RawRows(dib.bits.data(), header));
    if (header.biBitCount < 8)
        dib = RepackDib(dib, 8);
    return dib ? PastedImage{std::move(dib), header.biBitCount} : Failure();
}

GlobalBlock PackDib(const Dib& dib) {
    const int depth = dib.header.biBitCount;
    LayerHeader header = dib.header;
    header.biClrUsed = depth == 24 ? 0 : ColorCount(depth);
    const auto info = BytesOf(header).first(sizeof(BITMAPINFOHEADER) + header.UsedColors().size_bytes());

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
    if (!reader.Ok() || info.biSize < sizeof info)
        return Failure();
    if (info.biBitCount == 16 || info.biBitCount == 32)
        return Failure(MSG_UNSUPPORTED_DEPTH);
    std::optional<LayerHeader> header =
        LayerHeader::For(info.biWidth, std::abs(int64_t{info.biHeight}), info.biBitCount);
    if (!header || !IsEditorDepth(info.biBitCount) || info.biCompression != BI_RGB)
        return Failure();

    reader.Take(info.biSize - sizeof info);
    const uint64_t colorCount = info.biClrUsed > 0 || info.biBitCount == 24 ? info.biClrUsed : header->biClrUsed;
    ByteReader colors(reader.Take(colorCount * sizeof(RGBQUAD)));
    const std::span<const uint8_t> rows = reader.Take(header->biSizeImage);
    if (!reader.Ok())
        return Failure();

    for (RGBQUAD& color : header->UsedColors())
        color = colors.Read<RGBQUAD>();
    header->biXPelsPerMeter = info.biXPelsPerMeter;
    header->biYPelsPerMeter = info.biYPelsPerMeter;
    return TakeRows(*header, rows.data(), info.biHeight < 0);
}

PastedImage ReadDibSection(HBITMAP bitmap, HPALETTE palette) {
    BITMAP info{};
    if (!GetObject(bitmap, sizeof info, &info))
        return Failure();
    std::optional<LayerHeader> header = LayerHeader::For(info.bmWidth, info.bmHeight, info.bmBitsPixel);
    if (!header || !info.bmBits || !IsEditorDepth(info.bmBitsPixel))
        return Failure(MSG_UNSUPPORTED_DEPTH);
    std::ranges::copy(PaletteColors(palette), header->colors);
    return TakeRows(*header, static_cast<const uint8_t*>(info.bmBits), false);
}

GlobalBlock MakeClipboardBitmap(const Dib& dib, int depth) {
    if (depth >= 8)
        return PackDib(dib);
    const Dib packed = RepackDib(dib, depth);
    return packed ? PackDib(packed) : nullptr;
}
