#include "app/imageops/effects/convolution.h"

#include <immintrin.h>

#include <vector>

#include "common/pixels/cpu.h"
#include "common/pixels/mask_runs.h"
#include "common/pixels/page_buffer.h"

namespace {

constexpr int pixelBytes = sizeof(Bgr);
// The channel values that are worked out together: SSE2 takes sixteen, AVX2 twice as many.
constexpr int blockBytes = 16, wideBlockBytes = 2 * blockBytes;

// A channel's value and that of the next pixel to the right, or the weights for them. SSE2 weighs and adds four such
// pairs in one instruction.
struct Pair {
    int16_t left, right;
};

// The seven source rows around the one being filtered, as pairs, with zeros for all that lies outside the picture.
class PairRows {
public:
    explicit PairRows(int rowBytes)
        : length(int64_t{rowBytes} + 2 * margin + wideBlockBytes),
          buffer(PageBuffer::Allocate(kernelSide * length * sizeof(Pair))) {}

    explicit operator bool() const { return static_cast<bool>(buffer); }

    // The pair of the row's first byte.
    Pair* Row(int y) { return buffer.As<Pair>().data() + (y + kernelSide) % kernelSide * length + margin; }

    // Takes the place of the row seven below it.
    void Load(ConstPixelView source, int y) {
        Pair* const pairs = Row(y);
        const int count = source.width * pixelBytes;
        if (y >= source.height)
            return std::fill(pairs - pixelBytes, pairs + count, Pair{});
        const uint8_t* const bytes = source.At(0, y);
        for (int i = 0; i < pixelBytes; ++i) {
            pairs[i - pixelBytes] = {0, bytes[i]};
            pairs[count - 1 - i] = {bytes[count - 1 - i], 0};
        }
        for (int i = 0; i < count - pixelBytes; ++i)
            pairs[i] = {bytes[i], bytes[i + pixelBytes]};
    }

private:
    static constexpr int margin = kernelReach * pixelBytes;

    int64_t length;
    PageBuffer buffer;
};

// Two neighbouring weights, of which the left one is not 0.
struct Tap {
    __m128i_u weights;  // the pair, four times; unaligned, as the 32-bit heap aligns to eight bytes only
    Point offset;
    const Pair* samples = nullptr;  // for the first byte of the row being filtered
};

// A weight is high * 65536 + low, both in 16 signed bits. Hardly any filter has a high half.
int16_t LowHalf(int32_t weight) {
    return static_cast<int16_t>(weight);
}
int16_t HighHalf(int32_t weight) {
    return static_cast<int16_t>((int64_t{weight} - LowHalf(weight)) >> 16);
}

std::vector<Tap> TapsOf(const FilterKernel& kernel, int16_t (*half)(int32_t)) {
    std::vector<Tap> taps;
    for (int y = 0; y < kernelSide; ++y) {
        const auto weight = [&](int x) { return x < kernelSide ? half(kernel.weights[y * kernelSide + x]) : 0; };
        for (int x = 0; x < kernelSide; x += weight(x) ? 2 : 1)
            if (weight(x))
                taps.push_back(
                    {_mm_set1_epi32(MAKELONG(weight(x), weight(x + 1))), {x - kernelReach, y - kernelReach}});
    }
    return taps;
}

// The 32-bit sums of one block.
struct Sums {
    __m128i quarters[4] = {};

    void Add(std::span<const Tap> taps, int at) {
        for (const Tap& tap : taps) {
            auto* samples = reinterpret_cast<const __m128i*>(tap.samples + at);
            for (__m128i& sum : quarters)
                sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_loadu_si128(samples++), tap.weights));
        }
    }
};

// The factor is a shade more than the divisor's reciprocal: enough to lift every exact quotient over its rounding
// errors, and too little to carry any other to the next whole number.
__m128d ReciprocalOf(int32_t divisor) {
    return _mm_set1_pd((1 + 0x1p-40) / divisor);
}

__m128i Divided(__m128i sums, __m128d reciprocal) {
    const auto firstTwo = [=](__m128i values) {
        return _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(values), reciprocal));
    };
    return _mm_unpacklo_epi64(firstTwo(sums), firstTwo(_mm_unpackhi_epi64(sums, sums)));
}

// `row` is a whole number of blocks long.
void FilterRowSse2(std::span<const Tap> high, std::span<const Tap> low, const FilterKernel& kernel,
                   std::span<uint8_t> row) {
    const __m128d reciprocal = ReciprocalOf(kernel.divisor);
    const __m128i bias = _mm_set1_epi32(kernel.bias);
    for (int at = 0; at < std::ssize(row); at += blockBytes) {
        Sums sums;
        sums.Add(high, at);
        for (__m128i& sum : sums.quarters)
            sum = _mm_slli_epi32(sum, 16);
        sums.Add(low, at);
        for (__m128i& sum : sums.quarters)
            sum = _mm_add_epi32(Divided(sum, reciprocal), bias);
        const auto& [a, b, c, d] = sums.quarters;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&row[at]),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
}

// The 32-bit sums of a wide block. Its halves hold what SSE2 would hold in one of its quarters, and then in the next.
struct WideSums {
    __m256i quarters[4] = {};

    KORVELT_AVX2 void Add(std::span<const Tap> taps, int at) {
        for (const Tap& tap : taps) {
            const __m256i weights = _mm256_set1_epi32(_mm_cvtsi128_si32(tap.weights));
            auto* samples = reinterpret_cast<const __m256i*>(tap.samples + at);
            for (__m256i& sum : quarters)
                sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_loadu_si256(samples++), weights));
        }
    }
};

KORVELT_AVX2 __m128i DividedHalf(__m128i sums, __m256d reciprocal) {
    return _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtepi32_pd(sums), reciprocal));
}

KORVELT_AVX2 __m256i Divided(__m256i sums, __m256d reciprocal) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(DividedHalf(_mm256_castsi256_si128(sums), reciprocal)),
                                   DividedHalf(_mm256_extracti128_si256(sums, 1), reciprocal), 1);
}

// The same with AVX2, for a row that is a whole number of wide blocks long.
KORVELT_AVX2 void FilterRowAvx2(std::span<const Tap> high, std::span<const Tap> low, const FilterKernel& kernel,
                                std::span<uint8_t> row) {
    const __m256d reciprocal = _mm256_set1_pd((1 + 0x1p-40) / kernel.divisor);
    const __m256i bias = _mm256_set1_epi32(kernel.bias);
    // Packing works in halves; this puts the four bytes of each quarter's halves back in their order.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (int at = 0; at < std::ssize(row); at += wideBlockBytes) {
        WideSums sums;
        sums.Add(high, at);
        for (__m256i& sum : sums.quarters)
            sum = _mm256_slli_epi32(sum, 16);
        sums.Add(low, at);
        for (__m256i& sum : sums.quarters)
            sum = _mm256_add_epi32(Divided(sum, reciprocal), bias);
        const auto& [a, b, c, d] = sums.quarters;
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&row[at]), _mm256_permutevar8x32_epi32(bytes, inOrder));
    }
}

}  // namespace

bool Convolve(ConstPixelView source, PixelView target, MaskView mask, const FilterKernel& kernel) {
    if (kernel.divisor < 1)
        return true;
    const int rowBytes = source.width * pixelBytes;
    PairRows rows(rowBytes);
    PageBuffer filtered =
        PageBuffer::Allocate((int64_t{rowBytes} + wideBlockBytes - 1) / wideBlockBytes * wideBlockBytes);
    if (!rows || !filtered)
        return false;

    std::vector<Tap> high = TapsOf(kernel, HighHalf), low = TapsOf(kernel, LowHalf);
    const bool avx2 = HasAvx2();
    for (int y = 0; y < kernelReach; ++y)
        rows.Load(source, y);
    for (int y = 0; y < source.height; ++y) {
        rows.Load(source, y + kernelReach);
        for (std::vector<Tap>* taps : {&high, &low})
            for (Tap& tap : *taps)
                tap.samples = rows.Row(y + tap.offset.y) + tap.offset.x * pixelBytes;
        if (avx2)
            FilterRowAvx2(high, low, kernel, filtered.Bytes());
        else
            FilterRowSse2(high, low, kernel, filtered.Bytes());

        const auto write = [&](Span run) {
            std::copy_n(filtered.data() + run.begin * pixelBytes, run.Length() * pixelBytes, target.At(run.begin, y));
        };
        if (!mask)
            write({0, source.width});
        else
            for (Span run : UnmaskedRuns(mask.Row(y)))
                write(run);
    }
    return true;
}
