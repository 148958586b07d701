#include "app/imageops/effects/blur.h"

#include <emmintrin.h>

#include <functional>
#include <vector>

#include "common/pixels/mask_runs.h"
#include "common/pixels/page_buffer.h"

namespace {

// The summed blue, green and red of some pixels, and their number. Up to the largest picture's MaxBlurRadius the sums
// stay below 2^24, so single precision holds them exactly, and no quotient is rounded up to a whole number.
using Tally = float __attribute__((vector_size(16)));
constexpr int countLane = 3;

Tally TallyOf(Bgr pixel) {
    const __m128i bytes = _mm_cvtsi32_si128(pixel.blue | pixel.green << 8 | pixel.red << 16 | 1 << 24), zero{};
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

Bgr RoundedDown(Tally mean) {
    const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(mean), __m128i{});
    const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    return {static_cast<uint8_t>(bytes), static_cast<uint8_t>(bytes >> 8), static_cast<uint8_t>(bytes >> 16)};
}

// Parallel lines that cross the rows, each with the tally of its pixels in the rows that are within reach.
struct Lines {
    int slope;  // in columns a row: -1, 0 or 1
    PageBuffer tallies;

    // Those that cross a row, from its first column on.
    Tally* Through(int y, int height) { return tallies.As<Tally>().data() + height - slope * y; }

    // A row comes into reach with a sign of 1, and leaves it with -1.
    void Count(ConstPixelView pixels, int y, float sign) {
        if (y < 0 || y >= pixels.height)
            return;
        Tally* line = Through(y, pixels.height);
        for (Bgr pixel : pixels.RowOf<Bgr>(y))
            *line++ += sign * TallyOf(pixel);
    }
};

std::vector<Lines> CrossingLines(Size size, BlurDirections directions) {
    std::vector<Lines> all;
    for (int slope : {-1, 0, 1})
        if (slope == 0 ? directions.vertical : directions.diagonal)
            all.push_back({slope, PageBuffer::Allocate((size.width + 2LL * size.height) * sizeof(Tally))});
    return all;
}

void TallyAlongRow(std::span<const Bgr> row, int reach, std::span<Tally> totals) {
    const int width = static_cast<int>(row.size());
    Tally window{};
    for (int x = 0; x < std::min(reach, width); ++x)
        window += TallyOf(row[x]);
    for (int x = 0; x < width; ++x) {
        const Tally entering = x + reach < width ? TallyOf(row[x + reach]) : Tally{};
        const Tally leaving = x > reach ? TallyOf(row[x - reach - 1]) : Tally{};
        totals[x] = window += entering - leaving;
    }
}

// A total holds the pixel itself once for each direction. Adding it as often as the total is short of `samples`, which
// may be a negative number of times, leaves it just standing in for the missing ones.
void WriteMeans(std::span<const Tally> totals, float samples, Span run, std::span<Bgr> row) {
    for (int x = run.begin; x < run.end; ++x)
        row[x] = RoundedDown((totals[x] + (samples - totals[x][countLane]) * TallyOf(row[x])) / samples);
}

// The views hold the pixels that can be sampled, and `target` starts as a copy of `source`.
void BlurRows(ConstPixelView source, PixelView target, MaskView mask, int reach, bool horizontal,
              std::span<Lines> crossing, std::span<Tally> totals) {
    const auto samples = static_cast<float>(2 * reach * (horizontal + crossing.size()));
    for (Lines& lines : crossing)
        for (int y = 0; y < reach; ++y)
            lines.Count(source, y, 1);

    for (int y = 0; y < source.height - 1; ++y) {
        if (horizontal)
            TallyAlongRow(source.RowOf<Bgr>(y), reach, totals);
        else
            std::ranges::fill(totals, Tally{});
        for (Lines& lines : crossing) {
            lines.Count(source, y - reach - 1, -1);
            lines.Count(source, y + reach, 1);
            std::transform(totals.begin(), totals.end(), lines.Through(y, source.height), totals.begin(), std::plus());
        }
        for (Span run : UnmaskedRuns(mask.Row(y, {0, source.width - 1})))
            WriteMeans(totals, samples, run, target.RowOf<Bgr>(y));
    }
}

}  // namespace

bool ApplyDirectionalBlur(ConstPixelView source, PixelView target, MaskView mask, int radius,
                          BlurDirections directions) {
    const Rect sampled = Rect::FromEdges(1, 1, source.width, source.height);
    if (radius < 2 || sampled.Empty() || !(directions.horizontal || directions.vertical || directions.diagonal)) {
        CopyPixels(source, target);
        return true;
    }

    std::vector<Lines> crossing = CrossingLines(sampled.Extent(), directions);
    PageBuffer totals = PageBuffer::Allocate(int64_t{sampled.width} * sizeof(Tally));
    if (!totals || !std::ranges::all_of(crossing, &PageBuffer::operator bool, &Lines::tallies))
        return false;
    CopyPixels(source, target);
    BlurRows(source.Part(sampled), target.Part(sampled), mask.Part(sampled), radius - 1, directions.horizontal,
             crossing, totals.As<Tally>());
    return true;
}
