#include "common/pixels/nearest_color.h"

#include <immintrin.h>

#include <array>
#include <bit>
#include <climits>

#include "common/pixels/cpu.h"

namespace {

// Colour space is cut twice: into regions, and each region into blocks.
constexpr int regionSide = 32, blockBits = 3, blockSide = 1 << blockBits;
constexpr int blocksAcross = 256 / blockSide, blockColors = blockSide * blockSide * blockSide;

constexpr int Square(int value) {
    return value * value;
}

int Distance(Bgr a, Bgr b) {
    return Square(a.blue - b.blue) + Square(a.green - b.green) + Square(a.red - b.red);
}

// The most by which `b` is farther than `a`, in one channel, from any level of the cube of `side`, a power of two, that
// holds `level`. The difference of the two squares is linear in the level, so it peaks at one of the cube's ends.
int GreatestLead(int a, int b, int level, int side) {
    const int low = level & -side;
    const int end = a > b ? low + side - 1 : low;
    return Square(end - b) - Square(end - a);
}

// Whether some colour of the cube of `side` around `color` is at least as near to `entry` as to `rival`.
bool CanMatch(Bgr entry, Bgr rival, Bgr color, int side) {
    return GreatestLead(entry.blue, rival.blue, color.blue, side) +
               GreatestLead(entry.green, rival.green, color.green, side) +
               GreatestLead(entry.red, rival.red, color.red, side) >=
           0;
}

// Counts the cubes of 2^sideBits levels a side, red first.
int CubeOf(Bgr color, int sideBits) {
    return ((color.red >> sideBits << (8 - sideBits)) + (color.green >> sideBits)) << (8 - sideBits) |
           color.blue >> sideBits;
}

// Each level's share of a colour's place among all the blocks' answers: the block, times its 512 colours, and the
// colour's place in it, with red, green and blue offset from the most significant. Three lookups give what else takes
// a dozen shifts.
struct PlaceShares {
    std::array<uint32_t, 256> blue, green, red;
};

constexpr PlaceShares placeShares = [] {
    PlaceShares shares{};
    for (uint32_t level = 0; level < 256; ++level) {
        const uint32_t block = level / blockSide, offset = level % blockSide;
        shares.blue[level] = block * blockColors + offset;
        shares.green[level] = block * blocksAcross * blockColors + offset * blockSide;
        shares.red[level] = block * blocksAcross * blocksAcross * blockColors + offset * blockSide * blockSide;
    }
    return shares;
}();

uint32_t PlaceOf(Bgr color) {
    return placeShares.blue[color.blue] + placeShares.green[color.green] + placeShares.red[color.red];
}

KORVELT_AVX2 __m256i Bits(__m256i value, int shift, int mask) {
    return _mm256_and_si256(_mm256_srli_epi32(value, shift), _mm256_set1_epi32(mask));
}

// Maps groups of eight colours for as long as their blocks are filled, and says how many it mapped. It reads four bytes
// beyond each group, and so leaves at least the last two colours alone.
KORVELT_AVX2 size_t MapFilledAvx2(std::span<const Bgr> colors, uint8_t* indexes, const uint32_t* starts,
                                  const uint8_t* known) {
    // The colours of a group lie in the first twelve bytes of each half, and each spreads over a lane of 32 bits.
    const __m256i spread =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
    const __m256i lastBytes =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    size_t x = 0;
    for (; x + 10 <= colors.size(); x += 8) {
        const auto* bytes = reinterpret_cast<const __m128i*>(&colors[x]);
        const __m256i keys = _mm256_shuffle_epi8(
            _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(bytes)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(&colors[x + 4])), 1),
            spread);  // blue | green << 8 | red << 16
        // What PlaceOf adds up, as the block and the place in it.
        __m256i block{}, place{};
        for (int channel = 0; channel < 3; ++channel) {
            block = _mm256_or_si256(
                block, Bits(keys, (channel + 1) * blockBits, (blocksAcross - 1) << channel * (8 - blockBits)));
            place =
                _mm256_or_si256(place, Bits(keys, channel * (8 - blockBits), (blockSide - 1) << channel * blockBits));
        }
        const __m256i start = _mm256_i32gather_epi32(reinterpret_cast<const int*>(starts), block, 4);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(start, __m256i{})))
            break;
        // Each answer is the last byte of the four that end at it; no block starts before the fourth byte.
        const __m256i answers = _mm256_shuffle_epi8(
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(known - 3), _mm256_add_epi32(start, place), 1),
            lastBytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&indexes[x]),
                         _mm_unpacklo_epi32(_mm256_castsi256_si128(answers), _mm256_extracti128_si256(answers, 1)));
    }
    return x;
}

__m128i Min(__m128i a, __m128i b) {
    const __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, b), _mm_andnot_si128(greater, a));
}

}  // namespace

uint8_t NearestIndex(std::span<const RGBQUAD> palette, Bgr color) {
    const auto nearest =
        std::ranges::min_element(palette, {}, [=](RGBQUAD entry) { return Distance(ToBgr(entry), color); });
    return static_cast<uint8_t>(nearest - palette.begin());
}

IndexMap NearestIndexes(std::span<const RGBQUAD> from, std::span<const RGBQUAD> to) {
    IndexMap map{};
    for (size_t i = 0; i < from.size(); ++i)
        map[i] = NearestIndex(to, ToBgr(from[i]));
    return map;
}

void RemapIndexes(ConstPixelView source, PixelView target, const IndexMap& map, ProgressStep step) {
    for (int y = 0; y < source.height; ++y) {
        std::ranges::transform(source.Row(y), target.Row(y).begin(), [&](uint8_t index) { return map[index]; });
        if (step)
            step();
    }
}

NearestColor::NearestColor(std::span<const RGBQUAD> palette)
    : regions(regionSide),
      blocks(blockSide),
      starts(blocksAcross * blocksAcross * blocksAcross),
      answers(blockColors * (1 + 256)) {
    // A repeated colour never wins: its first entry does.
    for (size_t i = 0; i < palette.size(); ++i)
        if (NearestIndex(palette, ToBgr(palette[i])) == i)
            entries.push_back({ToBgr(palette[i]), static_cast<uint8_t>(i)});
    if (entries.empty())
        entries.push_back({});
    for (int index = 0; index < 256; ++index)
        std::fill_n(&answers[OneAnswer(static_cast<uint8_t>(index))], blockColors, index);
}

// The first block of `answers` is never used, so that a start of 0 can stand for a block not yet filled.
uint32_t NearestColor::OneAnswer(uint8_t index) {
    return (1 + index) * blockColors;
}

NearestColor::Cubes::Cubes(int side) : sideBits(std::countr_zero(unsigned(side))), ranges(1 << 3 * (8 - sideBits)) {}

std::span<const NearestColor::Candidate> NearestColor::Cubes::Around(Bgr color, std::span<const Candidate> wider) {
    Range& range = ranges[CubeOf(color, sideBits)];
    if (range.count == 0) {
        // Whatever is nearest to a colour of the cube is among the wider cube's candidates.
        const Bgr rival =
            std::ranges::min(wider, {}, [=](Candidate entry) { return Distance(entry.color, color); }).color;
        range.first = static_cast<uint32_t>(candidates.size());
        for (Candidate entry : wider)
            if (CanMatch(entry.color, rival, color, 1 << sideBits))
                candidates.push_back(entry);
        range.count = static_cast<uint32_t>(candidates.size()) - range.first;
    }
    return std::span(candidates).subspan(range.first, range.count);
}

uint32_t NearestColor::FillBlock(Bgr color) {
    const std::span<const Candidate> inBlock = blocks.Around(color, regions.Around(color, entries));
    if (inBlock.size() == 1)
        return OneAnswer(inBlock[0].index);

    // Each lane holds a distance above the index, so that the least settles the tie as well. Four colours that differ
    // in blue lie side by side, and the rows of them go on through blue, green and red.
    constexpr int fours = blockSide / 4;
    const Bgr corner{static_cast<uint8_t>(color.blue & -blockSide), static_cast<uint8_t>(color.green & -blockSide),
                     static_cast<uint8_t>(color.red & -blockSide)};
    __m128i least[blockColors / 4];
    std::ranges::fill(least, _mm_set1_epi32(INT_MAX));
    for (Candidate entry : inBlock) {
        __m128i blueKeys[fours];
        for (int four = 0; four < fours; ++four) {
            const __m128i blues =
                _mm_sub_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(entry.color.blue - corner.blue - 4 * four));
            const __m128i inLowHalves = _mm_and_si128(blues, _mm_set1_epi32(0xFFFF));
            blueKeys[four] =
                _mm_or_si128(_mm_slli_epi32(_mm_madd_epi16(inLowHalves, inLowHalves), 8), _mm_set1_epi32(entry.index));
        }
        __m128i* row = least;
        for (int red = 0; red < blockSide; ++red)
            for (int green = 0; green < blockSide; ++green) {
                const __m128i rest = _mm_set1_epi32(
                    (Square(corner.red + red - entry.color.red) + Square(corner.green + green - entry.color.green))
                    << 8);
                for (__m128i keys : blueKeys) {
                    *row = Min(*row, _mm_add_epi32(keys, rest));
                    ++row;
                }
            }
    }

    const auto first = static_cast<uint32_t>(answers.size());
    answers.resize(first + blockColors);
    const __m128i lowBytes = _mm_set1_epi32(0xFF);
    for (int four = 0; four < std::ssize(least); four += 4) {
        const auto indexes = [&](int at) {
            return _mm_packs_epi32(_mm_and_si128(least[at], lowBytes), _mm_and_si128(least[at + 1], lowBytes));
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&answers[first + four * 4]),
                         _mm_packus_epi16(indexes(four), indexes(four + 2)));
    }

    // Most candidates that could win somewhere in the block win nowhere.
    const std::span<const uint8_t> found = std::span(answers).subspan(first);
    if (std::ranges::count(found, found[0]) < blockColors)
        return first;
    const uint8_t only = found[0];
    answers.resize(first);
    return OneAnswer(only);
}

void NearestColor::MapRow(std::span<const Bgr> colors, std::span<uint8_t> indexes) {
    // Held here, as the compiler must assume that every index written may change the members.
    uint32_t* const blockStarts = starts.data();
    const uint8_t* known = answers.data();
    const bool avx2 = HasAvx2();
    for (size_t x = 0; x < colors.size();) {
        // Where AVX2 stops, a group at least is left to this loop, which fills blocks.
        if (avx2)
            x += MapFilledAvx2(colors.subspan(x), &indexes[x], blockStarts, known);
        for (const size_t end = std::min(x + 8, colors.size()); x < end; ++x) {
            const uint32_t place = PlaceOf(colors[x]);
            uint32_t& start = blockStarts[place / blockColors];
            if (start == 0) {
                start = FillBlock(colors[x]);
                known = answers.data();
            }
            indexes[x] = known[start + place % blockColors];
        }
    }
}
