/*
 * Finds runs of one colour in a row, and fills, copies, compares and inverts whole views. Run
 * searches and colour fills take 48 bytes at a time with SSE2 and finish the remainder pixel by
 * pixel. Whole views are handled row by row, so strides may differ or be negative and bytes
 * between rows stay untouched. Sizes are not checked: where two views meet, the first one's
 * govern.
 */
#include "common/pixels/pixel_view.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace {

// A colour repeated over 48 bytes: sixteen three-byte pixels, or 48 of one byte.
struct Repeated {
    // The least common multiple of a 16-byte register and a three-byte pixel, so every block
    // starts on a whole pixel.
    static constexpr int bytes = 48;
    __m128i parts[3];

    explicit Repeated(Bgr color) {
        // The aligned load below faults on an address that is not a multiple of 16.
        alignas(16) Bgr pixels[bytes / sizeof(Bgr)];
        std::ranges::fill(pixels, color);
        for (int k = 0; k < 3; ++k)
            parts[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(pixels) + k);
    }
    explicit Repeated(uint8_t value) : parts{} { std::ranges::fill(parts, _mm_set1_epi8(static_cast<char>(value))); }

    // Reads all 48 bytes, so the caller must know that they lie within the row.
    bool Matches(const void* place) const {
        const auto* blocks = static_cast<const __m128i*>(place);
        __m128i same = _mm_cmpeq_epi8(_mm_loadu_si128(blocks), parts[0]);
        same = _mm_and_si128(same, _mm_cmpeq_epi8(_mm_loadu_si128(blocks + 1), parts[1]));
        same = _mm_and_si128(same, _mm_cmpeq_epi8(_mm_loadu_si128(blocks + 2), parts[2]));
        return _mm_movemask_epi8(same) == 0xFFFF;
    }
    void Store(void* place) const {
        for (int k = 0; k < 3; ++k)
            _mm_storeu_si128(static_cast<__m128i*>(place) + k, parts[k]);
    }
};

template <typename Pixel>
constexpr int pixelsRepeated = Repeated::bytes / sizeof(Pixel);

template <typename Pixel>
int RunEnd(std::span<const Pixel> row, int x, Pixel color) {
    const Repeated pattern(color);
    const int width = static_cast<int>(row.size());
    // With 40 equal three-byte pixels, blocks take x from 0 to 32 and single steps reach 40. A
    // block with a mismatch is left to the second loop, which finds the exact pixel.
    while (x + pixelsRepeated<Pixel> <= width && pattern.Matches(&row[x]))
        x += pixelsRepeated<Pixel>;
    while (x < width && row[x] == color)
        ++x;
    return x;
}

template <typename Pixel>
int RunBegin(std::span<const Pixel> row, int x, Pixel color) {
    const Repeated pattern(color);
    // `x` is exclusive, so the block tested ends just before it.
    while (x >= pixelsRepeated<Pixel> && pattern.Matches(&row[x - pixelsRepeated<Pixel>]))
        x -= pixelsRepeated<Pixel>;
    while (x > 0 && row[x - 1] == color)
        --x;
    return x;
}

}  // namespace

int ColorRunEnd(std::span<const Bgr> row, int from, Bgr color) {
    return RunEnd(row, from, color);
}
int ColorRunEnd(std::span<const uint8_t> row, int from, uint8_t color) {
    return RunEnd(row, from, color);
}
int ColorRunBegin(std::span<const Bgr> row, int to, Bgr color) {
    return RunBegin(row, to, color);
}
int ColorRunBegin(std::span<const uint8_t> row, int to, uint8_t color) {
    return RunBegin(row, to, color);
}

void FillRow(std::span<Bgr> row, Bgr color) {
    const Repeated pattern(color);
    size_t x = 0;
    for (; x + pixelsRepeated<Bgr> <= row.size(); x += pixelsRepeated<Bgr>)
        pattern.Store(&row[x]);
    std::fill(row.begin() + x, row.end(), color);
}

void CopyPixels(ConstPixelView source, PixelView target) {
    for (int y = 0; y < source.height; ++y)
        std::memcpy(target.At(0, y), source.At(0, y), source.Row(y).size());
}

bool SamePixels(ConstPixelView a, ConstPixelView b) {
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.At(0, y), b.At(0, y), a.Row(y).size()) != 0)
            return false;
    return true;
}

void FillPixels(PixelView target, Bgr color) {
    // Without the height test, a view with no rows would still have row 0 written.
    if (target.bytesPerPixel == 1 || target.height < 1)
        return FillBytes(target, color.blue);
    FillRow(target.RowOf<Bgr>(0), color);
    for (int y = 1; y < target.height; ++y)
        std::memcpy(target.At(0, y), target.At(0, 0), target.Row(0).size());
}

void FillBytes(PixelView target, uint8_t value) {
    for (int y = 0; y < target.height; ++y)
        std::memset(target.At(0, y), value, target.Row(y).size());
}

// Inverting twice turns 255 into 0 and then 1, not back into 255.
void InvertMask(PixelView mask) {
    for (int y = 0; y < mask.height; ++y)
        for (uint8_t& value : mask.Row(y))
            value = value == 0;
}
