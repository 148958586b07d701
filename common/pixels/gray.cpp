#include "common/pixels/gray.h"

#include <immintrin.h>

#include "common/pixels/cpu.h"

namespace {

// The largest channel, darkened the more the darker its hue looks. Ties go to red, and then to blue.
Bgr Grayed(Bgr color, int strength) {
    const int largest = std::max({color.red, color.green, color.blue});
    const int weight = color.red == largest ? 2 : color.blue == largest ? 3 : 1;
    return Gray(static_cast<uint8_t>(std::max(largest - weight * strength, 0)));
}

// What is taken from the largest channel in every byte, as red, blue or green is the largest. More than 255 takes all
// that a byte holds, as does 255.
struct Darkening {
    __m128i red, blue, green;
};
struct WideDarkening {
    __m256i red, blue, green;
};

uint8_t Darkness(int weight, int strength) {
    return static_cast<uint8_t>(std::min(weight * strength, 255));
}

// Greys the four pixels in the first twelve bytes, and leaves the last four 0. Each byte is set against the two that
// follow it, which for the first of a pixel are its green and red.
__m128i GrayedFour(__m128i pixels, const Darkening& by) {
    const __m128i green = _mm_srli_si128(pixels, 1), red = _mm_srli_si128(pixels, 2);
    const __m128i largest = _mm_max_epu8(_mm_max_epu8(pixels, green), red);
    const __m128i isRed = _mm_cmpeq_epi8(red, largest), isBlue = _mm_cmpeq_epi8(pixels, largest);
    const __m128i unlessRed = _mm_or_si128(_mm_and_si128(isBlue, by.blue), _mm_andnot_si128(isBlue, by.green));
    const __m128i taken = _mm_or_si128(_mm_and_si128(isRed, by.red), _mm_andnot_si128(isRed, unlessRed));
    const __m128i firsts = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0);
    const __m128i gray = _mm_and_si128(_mm_subs_epu8(largest, taken), firsts);
    return _mm_or_si128(gray, _mm_or_si128(_mm_slli_si128(gray, 1), _mm_slli_si128(gray, 2)));
}

// The same in each half.
KORVELT_AVX2 __m256i GrayedFour(__m256i pixels, const WideDarkening& by) {
    const __m256i green = _mm256_srli_si256(pixels, 1), red = _mm256_srli_si256(pixels, 2);
    const __m256i largest = _mm256_max_epu8(_mm256_max_epu8(pixels, green), red);
    const __m256i taken = _mm256_blendv_epi8(_mm256_blendv_epi8(by.green, by.blue, _mm256_cmpeq_epi8(pixels, largest)),
                                             by.red, _mm256_cmpeq_epi8(red, largest));
    const __m256i firsts =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0));
    const __m256i gray = _mm256_and_si256(_mm256_subs_epu8(largest, taken), firsts);
    return _mm256_or_si256(gray, _mm256_or_si256(_mm256_slli_si256(gray, 1), _mm256_slli_si256(gray, 2)));
}

// Groups of sixteen pixels, each read whole before it is written, so that `target` may be `source`. They read four
// bytes beyond the group, and so leave at least the last two pixels; the count of those done is returned. The strength
// is not negative.
size_t GrayRowSse2(const uint8_t* source, uint8_t* target, size_t width, int strength) {
    const Darkening by{_mm_set1_epi8(static_cast<char>(Darkness(2, strength))),
                       _mm_set1_epi8(static_cast<char>(Darkness(3, strength))),
                       _mm_set1_epi8(static_cast<char>(Darkness(1, strength)))};
    size_t x = 0;
    for (; x + 18 <= width; x += 16, source += 48, target += 48) {
        const auto four = [&](int at) {
            return GrayedFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at)), by);
        };
        const __m128i a = four(0), b = four(12), c = four(24), d = four(36);
        auto* const out = reinterpret_cast<__m128i*>(target);
        _mm_storeu_si128(out, _mm_or_si128(a, _mm_slli_si128(b, 12)));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
        _mm_storeu_si128(out + 2, _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(d, 4)));
    }
    return x;
}

KORVELT_AVX2 __m256i GrayedFours(const uint8_t* source, int at, const WideDarkening& by) {
    const auto bytes = [=](int offset) { return reinterpret_cast<const __m128i*>(source + at + offset); };
    return GrayedFour(
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(bytes(0))), _mm_loadu_si128(bytes(48)), 1), by);
}

// Groups of thirty-two pixels, the second sixteen in the upper halves.
KORVELT_AVX2 size_t GrayRowAvx2(const uint8_t* source, uint8_t* target, size_t width, int strength) {
    const WideDarkening by{_mm256_set1_epi8(static_cast<char>(Darkness(2, strength))),
                           _mm256_set1_epi8(static_cast<char>(Darkness(3, strength))),
                           _mm256_set1_epi8(static_cast<char>(Darkness(1, strength)))};
    size_t x = 0;
    for (; x + 34 <= width; x += 32, source += 96, target += 96) {
        const __m256i a = GrayedFours(source, 0, by), b = GrayedFours(source, 12, by);
        const __m256i c = GrayedFours(source, 24, by), d = GrayedFours(source, 36, by);
        const __m256i sixteens[] = {_mm256_or_si256(a, _mm256_slli_si256(b, 12)),
                                    _mm256_or_si256(_mm256_srli_si256(b, 4), _mm256_slli_si256(c, 8)),
                                    _mm256_or_si256(_mm256_srli_si256(c, 8), _mm256_slli_si256(d, 4))};
        auto* const out = reinterpret_cast<__m128i*>(target);
        for (int i = 0; i < 3; ++i) {
            _mm_storeu_si128(out + i, _mm256_castsi256_si128(sixteens[i]));
            _mm_storeu_si128(out + 3 + i, _mm256_extracti128_si256(sixteens[i], 1));
        }
    }
    return x;
}

void GrayRow(std::span<const Bgr> source, std::span<Bgr> target, int strength) {
    const auto* from = reinterpret_cast<const uint8_t*>(source.data());
    auto* to = reinterpret_cast<uint8_t*>(target.data());
    const size_t done = strength < 0 ? 0
                        : HasAvx2()  ? GrayRowAvx2(from, to, source.size(), strength)
                                     : GrayRowSse2(from, to, source.size(), strength);
    std::ranges::transform(source.subspan(done), target.begin() + done,
                           [=](Bgr color) { return Grayed(color, strength); });
}

}  // namespace

void ApplyGray(const Dib& source, Dib& target, int strength) {
    std::ranges::transform(source.header.UsedColors(), target.header.colors,
                           [=](RGBQUAD entry) { return ToQuad(Grayed(ToBgr(entry), strength)); });
    if (source.header.biBitCount != 24)
        return;
    for (int y = 0; y < source.header.biHeight; ++y)
        GrayRow(source.Pixels().RowOf<Bgr>(y), target.Pixels().RowOf<Bgr>(y), strength);
}

bool HasGrayTable(const LayerHeader& header) {
    return std::ranges::all_of(header.UsedColors(), [](RGBQUAD entry) { return ToBgr(entry) == Gray(entry.rgbRed); });
}
