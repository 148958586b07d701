#include "codecs/rows.h"

#include <immintrin.h>

#include "common/pixels/cpu.h"

namespace {

// Five pixels at a time, each sixteen bytes read whole before they are written: the last byte goes back as it was, and
// the next five pixels write it again. Returns where the pixels left to do begin.
KORVELT_AVX2 size_t SwapFivesAtATime(const uint8_t* source, uint8_t* target, size_t size) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    size_t i = 0;
    for (; i + 16 <= size; i += 15) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_shuffle_epi8(bytes, order));
    }
    return i;
}

}  // namespace

void SwapRedAndBlue(std::span<const uint8_t> source, std::span<uint8_t> target) {
    const size_t done = HasAvx2() ? SwapFivesAtATime(source.data(), target.data(), source.size()) : 0;
    for (size_t i = done; i < source.size(); i += 3) {
        target[i] = source[i + 2];
        target[i + 1] = source[i + 1];
        target[i + 2] = source[i];
    }
}
