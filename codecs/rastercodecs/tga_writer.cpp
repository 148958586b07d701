// Writes a run-length encoded 24-bit TGA file.
#include <cstring>
#include <vector>

#include "codecs/complaint.h"
#include "codecs/exchange.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/rastercodecs/tga_format.h"
#include "common/win/files.h"

namespace {

size_t RunLength(std::span<const Bgr> pixels) {
    const size_t limit = std::min(pixels.size(), tgaMaxPacket);
    size_t length = 1;
    while (length < limit && pixels[length] == pixels[0])
        ++length;
    return length;
}

// Up to where the next run begins.
size_t LiteralLength(std::span<const Bgr> pixels) {
    const size_t limit = std::min(pixels.size(), tgaMaxPacket);
    size_t length = 1;
    while (length < limit && (length + 1 == pixels.size() || pixels[length] != pixels[length + 1]))
        ++length;
    return length;
}

// `packets` has room for a lead byte to every pixel. Returns the part that is used.
std::span<const uint8_t> PackRow(std::span<const Bgr> pixels, std::span<uint8_t> packets) {
    size_t size = 0;
    while (!pixels.empty()) {
        const size_t run = RunLength(pixels);
        const size_t count = run > 1 ? run : LiteralLength(pixels);
        const size_t bytes = (run > 1 ? 1 : count) * sizeof(Bgr);
        packets[size] = static_cast<uint8_t>((run > 1 ? tgaRunFlag : 0) + count - 1);
        std::memcpy(&packets[size + 1], pixels.data(), bytes);
        size += 1 + bytes;
        pixels = pixels.subspan(count);
    }
    return packets.first(size);
}

}  // namespace

BOOL WINAPI TGASave(const char* path, HGLOBAL header, const uint8_t* bits) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    if (!source || source->biBitCount != 24 || source->biWidth > UINT16_MAX || source->biHeight > UINT16_MAX)
        return FALSE;
    FileWriter file(path);
    if (!file) {
        Complain("could not open a save file");
        return FALSE;
    }

    const ConstPixelView rows = source->View(bits);
    file.Write(BytesOf(TgaHeader{
        .type = TgaType::PackedTrueColor,
        .width = static_cast<uint16_t>(rows.width),
        .height = static_cast<uint16_t>(rows.height),
        .pixelBits = 24,
    }));
    std::vector<uint8_t> packets(rows.width * (1 + sizeof(Bgr)));
    for (int y = 0; y < rows.height && file; ++y)
        file.Write(PackRow(rows.RowOf<Bgr>(y), packets));
    return file.Close();
}
