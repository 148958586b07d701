// The downsampler is one of libjpeg's modules, which its internal header describes; this replaces its one method.
#define JPEG_INTERNALS
#include "codecs/jpeg/jpeg_smoothing.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// libjpeg repeats the last sample of each row up to the columns that it smooths, and so does this.
void ExtendRows(JSAMPARRAY rows, int count, JDIMENSION width, JDIMENSION columns) {
    if (columns > width)
        for (int row = 0; row < count; ++row)
            std::memset(rows[row] + width, rows[row][width - 1], columns - width);
}

__m128i Widened(const JSAMPLE* samples, bool high) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples));
    return high ? _mm_unpackhi_epi8(bytes, _mm_setzero_si128()) : _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

// A full-size component: each sample gives up 8 x factor/1024 of itself for factor/1024 of each of its neighbours,
// and a missing column is the one at the edge. libjpeg rounds (member x (65536 - 512 factor) + neighbours x 64 factor)
// / 65536, which is the member plus (64 factor x (neighbours - 8 member) + 32768) / 65536, rounded down.
struct FullSmoothing {
    int factor;

    void Row(const JSAMPLE* above, const JSAMPLE* samples, const JSAMPLE* below, JSAMPLE* out, int columns) const {
        const auto columnSum = [&](int x) {
            x = std::clamp(x, 0, columns - 1);
            return above[x] + samples[x] + below[x];
        };
        const auto one = [&](int x) {
            const int member = samples[x], neighbours = columnSum(x - 1) + columnSum(x) - member + columnSum(x + 1);
            out[x] = static_cast<JSAMPLE>(member + ((64 * factor * (neighbours - 8 * member) + 32768) >> 16));
        };
        one(0);
        int x = 1;
        for (; x + 16 < columns; x += 16)
            Sixteen(above + x, samples + x, below + x, out + x);
        for (; x < columns; ++x)
            one(x);
    }

    // Reads the column before the sixteen and the one after them.
    void Sixteen(const JSAMPLE* above, const JSAMPLE* samples, const JSAMPLE* below, JSAMPLE* out) const {
        const __m128i weights = _mm_set1_epi32(16384 << 16 | 64 * factor);
        __m128i halves[2];
        for (bool high : {false, true}) {
            const auto columnSum = [&](int offset) {
                return _mm_add_epi16(_mm_add_epi16(Widened(above + offset, high), Widened(samples + offset, high)),
                                     Widened(below + offset, high));
            };
            const __m128i member = Widened(samples, high);
            const __m128i neighbours =
                _mm_sub_epi16(_mm_add_epi16(_mm_add_epi16(columnSum(-1), columnSum(0)), columnSum(1)), member);
            // Each difference is paired with 2, which the weights turn into the 32768 that rounds.
            const __m128i difference = _mm_sub_epi16(neighbours, _mm_slli_epi16(member, 3));
            const __m128i two = _mm_set1_epi16(2);
            const __m128i firstFour = _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(difference, two), weights), 16);
            const __m128i lastFour = _mm_srai_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(difference, two), weights), 16);
            halves[high] = _mm_add_epi16(member, _mm_packs_epi32(firstFour, lastFour));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(halves[0], halves[1]));
    }
};

// A component of half the size each way: an output sample is the mean of four smoothed samples. libjpeg weighs the
// four members by 16384 - 80 factor, the eight neighbours at their edges twice and the four at their corners once by
// 16 factor, and rounds the sum / 65536.
struct HalfSmoothing {
    int factor;

    // `rows` are the rows above, the two members and the row below; a missing column is the one at the edge.
    void Row(const JSAMPLE* const rows[4], JSAMPLE* out, int outColumns) const {
        const int columns = 2 * outColumns;
        const auto at = [&](int row, int x) -> int { return rows[row][std::clamp(x, 0, columns - 1)]; };
        const auto one = [&](int x) {
            const int left = 2 * x - 1, right = 2 * x + 2;
            const int members = at(1, 2 * x) + at(1, 2 * x + 1) + at(2, 2 * x) + at(2, 2 * x + 1);
            const int edges = at(0, 2 * x) + at(0, 2 * x + 1) + at(3, 2 * x) + at(3, 2 * x + 1) + at(1, left) +
                              at(1, right) + at(2, left) + at(2, right);
            const int corners = at(0, left) + at(0, right) + at(3, left) + at(3, right);
            out[x] = static_cast<JSAMPLE>(
                (members * (16384 - 80 * factor) + (2 * edges + corners) * 16 * factor + 32768) >> 16);
        };
        one(0);
        int x = 1;
        for (; x + 8 < outColumns; x += 8)
            Eight(rows, 2 * x, out + x);
        for (; x < outColumns; ++x)
            one(x);
    }

    // Eight outputs from sixteen columns from `first`, reading one column either side of them.
    void Eight(const JSAMPLE* const rows[4], int first, JSAMPLE* out) const {
        const __m128i lowBytes = _mm_set1_epi16(0xFF);
        const auto load = [&](int row, int offset) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[row] + first + offset));
        };
        // Of sixteen columns, the even ones and the odd ones, each as eight 16-bit values.
        const auto even = [&](int row, int offset) { return _mm_and_si128(load(row, offset), lowBytes); };
        const auto odd = [&](int row, int offset) { return _mm_srli_epi16(load(row, offset), 8); };
        const auto both = [&](int row) { return _mm_add_epi16(even(row, 0), odd(row, 0)); };

        const __m128i members = _mm_add_epi16(both(1), both(2));
        const __m128i edges =
            _mm_add_epi16(_mm_add_epi16(_mm_add_epi16(both(0), both(3)), _mm_add_epi16(even(1, -1), even(2, -1))),
                          _mm_add_epi16(odd(1, 1), odd(2, 1)));
        const __m128i corners =
            _mm_add_epi16(_mm_add_epi16(even(0, -1), even(3, -1)), _mm_add_epi16(odd(0, 1), odd(3, 1)));
        const __m128i neighbours = _mm_add_epi16(_mm_add_epi16(edges, edges), corners);

        const __m128i weights = _mm_set1_epi32(16 * factor << 16 | (16384 - 80 * factor));
        const __m128i rounding = _mm_set1_epi32(32768);
        const auto weighed = [&](__m128i pairs) {
            return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, weights), rounding), 16);
        };
        const __m128i words = _mm_packs_epi32(weighed(_mm_unpacklo_epi16(members, neighbours)),
                                              weighed(_mm_unpackhi_epi16(members, neighbours)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
    }
};

bool IsFullSize(const jpeg_compress_struct& jpeg, const jpeg_component_info& component) {
    return component.h_samp_factor == jpeg.max_h_samp_factor && component.v_samp_factor == jpeg.max_v_samp_factor;
}
bool IsHalfSize(const jpeg_compress_struct& jpeg, const jpeg_component_info& component) {
    return 2 * component.h_samp_factor == jpeg.max_h_samp_factor &&
           2 * component.v_samp_factor == jpeg.max_v_samp_factor;
}

// In the shape of libjpeg's own method: each component's rows from `inRow`, with one row of context either side.
void Downsample(j_compress_ptr jpeg, JSAMPIMAGE input, JDIMENSION inRow, JSAMPIMAGE output, JDIMENSION outGroup) {
    const int contextRows = jpeg->max_v_samp_factor + 2;
    for (int ci = 0; ci < jpeg->num_components; ++ci) {
        const jpeg_component_info& component = jpeg->comp_info[ci];
        const JSAMPARRAY in = input[ci] + inRow, out = output[ci] + outGroup * component.v_samp_factor;
        const int columns = static_cast<int>(component.width_in_blocks * DCTSIZE);
        if (IsFullSize(*jpeg, component)) {
            ExtendRows(in - 1, contextRows, jpeg->image_width, columns);
            for (int row = 0; row < component.v_samp_factor; ++row)
                FullSmoothing{jpeg->smoothing_factor}.Row(in[row - 1], in[row], in[row + 1], out[row], columns);
        } else {
            ExtendRows(in - 1, contextRows, jpeg->image_width, 2 * columns);
            for (int row = 0; row < component.v_samp_factor; ++row) {
                const JSAMPLE* const rows[4] = {in[2 * row - 1], in[2 * row], in[2 * row + 1], in[2 * row + 2]};
                HalfSmoothing{jpeg->smoothing_factor}.Row(rows, out[row], columns);
            }
        }
    }
}

}  // namespace

void SmoothQuickly(jpeg_compress_struct& jpeg) {
    // Beyond its own range of factors, libjpeg's weights outgrow the sixteen bits that the quick sums give them.
    constexpr int highestFactor = 100;
    const std::span components(jpeg.comp_info, jpeg.num_components);
    const bool inRange = jpeg.smoothing_factor >= 1 && jpeg.smoothing_factor <= highestFactor;
    if (inRange && std::ranges::all_of(components, [&](const jpeg_component_info& component) {
            return IsFullSize(jpeg, component) || IsHalfSize(jpeg, component);
        }))
        jpeg.downsample->downsample = Downsample;
}
