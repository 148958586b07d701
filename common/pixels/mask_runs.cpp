/*
 * Finds a run in a mask row with two searches: one for the first byte of the wanted kind, one from
 * there for the other kind.
 */
#include "common/pixels/mask_runs.h"

#include <emmintrin.h>

#include <bit>

namespace {

// The first column from `x` on that is masked (or unmasked), or the row's length.
int FindColumn(std::span<const uint8_t> row, int x, bool masked) {
    const int width = static_cast<int>(row.size());
    for (; x + 16 <= width; x += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[x]));
        const unsigned zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
        // Bit i is column x + i: if only the third byte is masked, zeros is 0xFFFB and hits
        // 0x0004, giving x + 2.
        if (const unsigned hits = masked ? zeros ^ 0xFFFF : zeros)
            return x + std::countr_zero(hits);
    }
    while (x < width && (row[x] != 0) != masked)
        ++x;
    return x;
}

}  // namespace

Span NextMaskRun(std::span<const uint8_t> row, int from, bool masked) {
    const int begin = FindColumn(row, from, masked);
    // Without a hit, both ends are the row's length.
    return {begin, FindColumn(row, begin, !masked)};
}
