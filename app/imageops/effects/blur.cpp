#include "app/imageops/effects/blur.h"

#include <emmintrin.h>

#include <cstring>
#include <vector>

#include "common/pixels/cpu.h"
#include "common/pixels/mask_runs.h"
#include "common/pixels/page_buffer.h"

namespace {

// Sums are kept for each channel value, three to a pixel as the bytes lie. Up to the largest picture's MaxBlurRadius
// they stay below 2^24, so single precision holds them and what is made of them exactly, and no quotient is rounded up
// to a whole number.
constexpr int pixelBytes = sizeof(Bgr);

// The loops over a row are compiled twice, for SSE2 and for AVX2, into the one function that calls them.
#define ROW_LOOP [[gnu::always_inline]] inline

// How many of the steps from -reach to reach keep a level inside [0, size).
int StepsInside(int level, int reach, int size) {
    return std::min(reach, size - 1 - level) - std::max(-reach, -level) + 1;
}

// Parallel lines that cross the rows, each with the sums of its pixels in the rows that are within reach.
struct Lines {
    int slope;  // in columns a row: -1, 0 or 1
    PageBuffer sums;

    // Those that cross a row, from its first column on.
    int32_t* Through(int y, int height) { return sums.As<int32_t>().data() + (height - slope * y) * pixelBytes; }

    // A row comes into reach, or leaves it.
    ROW_LOOP void Enter(ConstPixelView pixels, int y) { Count(pixels, y, 1); }
    ROW_LOOP void Leave(ConstPixelView pixels, int y) { Count(pixels, y, -1); }

    // For vertical lines, where the rows line up: one row leaves, one enters, and the lines are added to the sums.
    ROW_LOOP void Slide(ConstPixelView pixels, int y, int reach, std::span<const uint8_t> none,
                        std::span<int32_t> sums) {
        const auto row = [&](int at) { return at < 0 || at >= pixels.height ? none.data() : pixels.At(0, at); };
        const uint8_t *const leaving = row(y - reach - 1), *const entering = row(y + reach);
        int32_t* const line = Through(y, pixels.height);
        for (size_t i = 0; i < sums.size(); ++i) {
            line[i] += entering[i] - leaving[i];
            sums[i] += line[i];
        }
    }

    ROW_LOOP void Count(ConstPixelView pixels, int y, int sign) {
        if (y < 0 || y >= pixels.height)
            return;
        int32_t* const line = Through(y, pixels.height);
        const std::span<const uint8_t> row = pixels.Row(y);
        if (sign > 0)
            for (size_t i = 0; i < row.size(); ++i)
                line[i] += row[i];
        else
            for (size_t i = 0; i < row.size(); ++i)
                line[i] -= row[i];
    }

    // How many pixels of the slanting line through a pixel are within reach.
    int InReach(Point pixel, Size size, int reach) const {
        const int ahead = slope > 0 ? size.width - 1 - pixel.x : pixel.x;  // columns that it has left going down
        const int behind = size.width - 1 - ahead;
        return std::min({reach, size.height - 1 - pixel.y, ahead}) - std::max({-reach, -pixel.y, -behind}) + 1;
    }
};

std::vector<Lines> CrossingLines(Size size, BlurDirections directions) {
    std::vector<Lines> all;
    for (int slope : {-1, 0, 1})
        if (slope == 0 ? directions.vertical : directions.diagonal)
            all.push_back(
                {slope, PageBuffer::Allocate((size.width + 2LL * size.height) * pixelBytes * sizeof(int32_t))});
    return all;
}

// Fills `running` so that running[3 * (reach + x) + channel] is the channel's sum over the pixels of the row before x,
// which is 0 before the row and the whole row's sum after it. It has room for the row and `reach` more pixels on
// either side, and one to spare. The sum of the pixels within reach of x, itself included, is then the difference of
// two values 3 * (2 * reach + 1) apart.
ROW_LOOP void RunningSums(std::span<const Bgr> row, int reach, std::span<int32_t> running) {
    const int width = static_cast<int>(row.size());
    std::fill_n(running.begin(), pixelBytes * (reach + 1), 0);
    __m128i sum{};
    int32_t* at = &running[pixelBytes * (reach + 1)];
    const auto add = [&](__m128i pixel) {
        sum = _mm_add_epi32(sum, pixel);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), sum);  // the fourth lane is overwritten next
        at += pixelBytes;
    };
    // Each pixel but the last is read with the first byte of the next.
    for (const Bgr& pixel : row.first(width - 1)) {
        int32_t four;
        std::memcpy(&four, &pixel, sizeof(four));
        const __m128i bytes = _mm_cvtsi32_si128(four), zero{};
        add(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
    }
    add(_mm_setr_epi32(row.back().blue, row.back().green, row.back().red, 0));
    for (int x = width + 1; x <= width + reach + 1; ++x, at += pixelBytes)
        std::copy_n(at - pixelBytes, pixelBytes, at);
}

// Sets each channel value's sum to that of the pixels of its row within reach, itself included.
ROW_LOOP void SumAlongRow(std::span<const Bgr> row, int reach, std::span<int32_t> running, std::span<int32_t> sums) {
    RunningSums(row, reach, running);
    const int32_t* const before = running.data();
    const int32_t* const after = before + pixelBytes * (2 * reach + 1);
    for (size_t i = 0; i < sums.size(); ++i)
        sums[i] = after[i] - before[i];
}

// A sum holds the pixel itself once for each direction. Adding it as often as the sums are short of `samples` (by
// `missing` less `less`), which may be a negative number of times, leaves it just standing in for the missing ones.
ROW_LOOP uint8_t Mean(int32_t sum, int32_t missing, uint8_t pixel, float samples) {
    return static_cast<uint8_t>(static_cast<int>(
        (static_cast<float>(sum) + static_cast<float>(missing) * static_cast<float>(pixel)) / samples));
}

ROW_LOOP void WriteMeans(std::span<const int32_t> sums, std::span<const int32_t> missing, int less, float samples,
                         std::span<const uint8_t> pixels, uint8_t* means) {
    for (size_t i = 0; i < pixels.size(); ++i)
        means[i] = Mean(sums[i], missing[i] - less, pixels[i], samples);
}

// The sums along the row, from RunningSums, and those of the vertical lines, which slide on, make the means in one pass
// where no pixel is masked. The last pixel is not blurred, but its line moves on. No two of the arrays overlap.
ROW_LOOP void BlurUprightRow(const int32_t* __restrict before, const int32_t* __restrict after,
                             int32_t* __restrict line, const uint8_t* __restrict entering,
                             const uint8_t* __restrict leaving, const int32_t* __restrict missing, int less,
                             float samples, const uint8_t* __restrict pixels, uint8_t* __restrict means,
                             size_t values) {
    const size_t blurred = values - pixelBytes;
    for (size_t i = 0; i < blurred; ++i) {
        line[i] += entering[i] - leaving[i];
        means[i] = Mean(after[i] - before[i] + line[i], missing[i] - less, pixels[i], samples);
    }
    for (size_t i = blurred; i < values; ++i)
        line[i] += entering[i] - leaving[i];
}

// The working rows, in channel values: the sums of the row being blurred, how far its pixels are short of the samples
// (`along` for the horizontal alone), room for SumAlongRow, and a row of zeros for the rows outside the picture.
struct RowSums {
    std::span<int32_t> sums, missing, along, running;
    std::span<const uint8_t> none;
};

// The views hold the pixels that can be sampled. The last row and column of `target` are left alone.
ROW_LOOP void BlurRows(ConstPixelView source, PixelView target, MaskView mask, int reach, bool horizontal,
                       std::span<Lines> crossing, RowSums work) {
    const int samples = 2 * reach * (horizontal + static_cast<int>(crossing.size()));
    const Size size = source.Extent();
    for (int x = 0; x < size.width; ++x)
        std::fill_n(&work.along[x * pixelBytes], pixelBytes,
                    samples - (horizontal ? StepsInside(x, reach, size.width) : 0));
    for (Lines& lines : crossing)
        for (int y = 0; y < reach; ++y)
            lines.Enter(source, y);

    const Span inner{0, size.width - 1};
    // Horizontally and vertically only, a row with no pixel masked takes a pass of its own.
    const bool upright = horizontal && crossing.size() == 1 && crossing[0].slope == 0;
    for (int y = 0; y < size.height - 1; ++y) {
        if (upright && !(mask && NextMaskRun(mask.Row(y, inner), 0, true).Length())) {
            RunningSums(source.RowOf<Bgr>(y), reach, work.running);
            const auto row = [&](int at) { return at < 0 || at >= size.height ? work.none.data() : source.At(0, at); };
            const int32_t* const before = work.running.data();
            BlurUprightRow(before, before + pixelBytes * (2 * reach + 1), crossing[0].Through(y, size.height),
                           row(y + reach), row(y - reach - 1), work.along.data(), StepsInside(y, reach, size.height),
                           static_cast<float>(samples), source.At(0, y), target.At(0, y), work.along.size());
            continue;
        }
        if (horizontal)
            SumAlongRow(source.RowOf<Bgr>(y), reach, work.running, work.sums);
        else
            std::ranges::fill(work.sums, 0);
        // The vertical count is the same along the row, and the diagonal ones are not.
        std::span<const int32_t> missing = work.along;
        int vertically = 0;
        for (Lines& lines : crossing) {
            if (lines.slope == 0) {
                lines.Slide(source, y, reach, work.none, work.sums);
                vertically = StepsInside(y, reach, size.height);
                continue;
            }
            lines.Leave(source, y - reach - 1);
            lines.Enter(source, y + reach);
            const int32_t* const line = lines.Through(y, size.height);
            for (size_t i = 0; i < work.sums.size(); ++i)
                work.sums[i] += line[i];
            for (int x = 0; x < size.width; ++x) {
                const int inReach = lines.InReach({x, y}, size, reach);
                for (int channel = 0; channel < pixelBytes; ++channel)
                    work.missing[x * pixelBytes + channel] = missing[x * pixelBytes + channel] - inReach;
            }
            missing = work.missing;
        }
        const auto blur = [&](Span run) {
            const auto part = [&](std::span<const int32_t> values) {
                return values.subspan(run.begin * pixelBytes, run.Length() * pixelBytes);
            };
            WriteMeans(part(work.sums), part(missing), vertically, static_cast<float>(samples), source.Row(y, run),
                       target.At(run.begin, y));
        };
        if (!mask) {
            blur(inner);
            continue;
        }
        for (Span run : UnmaskedRuns(mask.Row(y, inner)))
            blur(run);
        for (Span run : MaskedRuns(mask.Row(y, inner)))
            std::ranges::copy(source.Row(y, run), target.At(run.begin, y));
    }
}

void BlurRowsSse2(ConstPixelView source, PixelView target, MaskView mask, int reach, bool horizontal,
                  std::span<Lines> crossing, RowSums work) {
    BlurRows(source, target, mask, reach, horizontal, crossing, work);
}

KORVELT_AVX2 void BlurRowsAvx2(ConstPixelView source, PixelView target, MaskView mask, int reach, bool horizontal,
                               std::span<Lines> crossing, RowSums work) {
    BlurRows(source, target, mask, reach, horizontal, crossing, work);
}

}  // namespace

bool ApplyDirectionalBlur(ConstPixelView source, PixelView target, MaskView mask, int radius,
                          BlurDirections directions) {
    const Rect sampled = Rect::FromEdges(1, 1, source.width, source.height);
    if (radius < 2 || sampled.Empty() || !(directions.horizontal || directions.vertical || directions.diagonal)) {
        CopyPixels(source, target);
        return true;
    }

    const int reach = radius - 1;
    std::vector<Lines> crossing = CrossingLines(sampled.Extent(), directions);
    const int64_t values = int64_t{sampled.width} * pixelBytes;
    const int64_t runningValues = (sampled.width + 2LL * reach + 3) * pixelBytes;
    PageBuffer work = PageBuffer::Allocate((3 * values + runningValues) * sizeof(int32_t) + values);
    if (!work || !std::ranges::all_of(crossing, &PageBuffer::operator bool, &Lines::sums))
        return false;
    const std::span<int32_t> all = work.As<int32_t>().first(3 * values + runningValues);
    const RowSums rows{all.subspan(0, values), all.subspan(values, values), all.subspan(2 * values, values),
                       all.subspan(3 * values, runningValues), work.Bytes().last(values)};
    // The outermost pixels keep their colours.
    const int right = source.width - 1, bottom = source.height - 1;
    for (Rect edge : {Rect{0, 0, source.width, 1}, Rect{0, bottom, source.width, 1}, Rect{0, 1, 1, bottom - 1},
                      Rect{right, 1, 1, bottom - 1}})
        CopyPixels(source.Part(edge), target.Part(edge));
    (HasAvx2() ? BlurRowsAvx2 : BlurRowsSse2)(source.Part(sampled), target.Part(sampled), mask.Part(sampled), reach,
                                              directions.horizontal, crossing, rows);
    return true;
}
