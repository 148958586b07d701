// Writes a run-length encoded 24-bit TGA file.
#include <emmintrin.h>

#include <bit>
#include <cstring>
#include <vector>

#include "codecs/complaint.h"
#include "codecs/exchange.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/rastercodecs/tga_format.h"
#include "codecs/rows.h"
#include "common/win/files.h"

namespace {

// Whether each pixel of a row equals the one after it, which is where a run can begin.
class Neighbours {
public:
    explicit Neighbours(std::span<const Bgr> pixels) : pixels(pixels) {}

    // The first pixel from `from` on, before `to`, that equals the next one, or `to`. `to` is below the row's size.
    size_t NextEqual(size_t from, size_t to) const { return Next<true>(from, to); }
    // The same for a pixel that differs from the next one.
    size_t NextDifferent(size_t from, size_t to) const { return Next<false>(from, to); }

private:
    // Five pixels are compared with their neighbours at once, which reads 19 bytes: seven pixels less two bytes.
    static constexpr size_t blockPixels = 5, blockReach = 7;
    static constexpr unsigned firstBytes = 0b1001001001001;  // of each of the five

    bool Equal(size_t i) const { return pixels[i] == pixels[i + 1]; }

    // Bit 3k: whether pixel k from `i` on equals the one after it.
    unsigned EqualBits(size_t i) const {
        const auto bytes = reinterpret_cast<const uint8_t*>(&pixels[i]);
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + sizeof(Bgr)));
        const unsigned same = _mm_movemask_epi8(_mm_cmpeq_epi8(here, next));
        return same & same >> 1 & same >> 2 & firstBytes;
    }

    template <bool equal>
    size_t Next(size_t from, size_t to) const {
        size_t i = from;
        for (; i < to && i + blockReach <= pixels.size(); i += blockPixels)
            if (const unsigned found = equal ? EqualBits(i) : EqualBits(i) ^ firstBytes)
                return std::min(i + std::countr_zero(found) / sizeof(Bgr), to);
        while (i < to && Equal(i) != equal)
            ++i;
        return std::min(i, to);
    }

    std::span<const Bgr> pixels;
};

struct Packet {
    size_t count;  // of pixels
    bool isRun;
};

// A run takes the equal pixels from the first on. Any other packet ends where the next run of two begins; the last
// pixel of a row can begin none.
Packet NextPacket(const Neighbours& neighbours, size_t start, size_t rowLength) {
    const size_t limit = std::min(rowLength - start, tgaMaxPacket);
    if (const size_t run = neighbours.NextDifferent(start, start + limit - 1) - start + 1; run > 1)
        return {run, true};
    const size_t bound = std::min(start + limit, rowLength - 1);
    const size_t nextRun = neighbours.NextEqual(start + 1, bound);
    return {nextRun < bound ? nextRun - start : limit, false};
}

// `packets` has room for a lead byte to every pixel. Returns the number of bytes used.
size_t PackRow(std::span<const Bgr> pixels, uint8_t* packets) {
    const Neighbours neighbours(pixels);
    uint8_t* next = packets;
    for (size_t start = 0; start < pixels.size();) {
        const auto [count, isRun] = NextPacket(neighbours, start, pixels.size());
        const size_t bytes = (isRun ? 1 : count) * sizeof(Bgr);
        *next++ = static_cast<uint8_t>((isRun ? tgaRunFlag : 0) + count - 1);
        CopyShort(reinterpret_cast<const uint8_t*>(&pixels[start]), bytes, next);
        next += bytes;
        start += count;
    }
    return next - packets;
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
    // Rows are gathered into pieces larger than the writer's own buffer, which it passes on without a copy.
    constexpr size_t pieceBytes = 1 << 20;
    const size_t rowBytes = rows.width * (1 + sizeof(Bgr));
    std::vector<uint8_t> piece(pieceBytes + rowBytes);
    size_t used = 0;
    for (int y = 0; y < rows.height && file; ++y) {
        used += PackRow(rows.RowOf<Bgr>(y), &piece[used]);
        if (used >= pieceBytes || y + 1 == rows.height)
            file.Write(std::span(piece).first(std::exchange(used, 0)));
    }
    return file.Close();
}
