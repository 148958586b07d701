// The fast convolution and blur against plain versions.
#include <random>

#include "app/imageops/effects/blur.h"
#include "app/imageops/effects/convolution.h"
#include "common/pixels/cpu.h"
#include "tests/support/page_shortage.h"
#include "tests/support/pictures.h"

namespace {

// Some sizes are smaller than the 7 by 7 kernel, so its window hangs over opposite edges at once.
// Only width 16 gives 24-bit rows without padding.
constexpr Size sizes[] = {{1, 1}, {2, 9}, {9, 2}, {3, 3}, {16, 7}, {37, 29}, {23, 41}, {75, 5}};

// About half of its pixels are masked.
Dib RandomMask(Size size) {
    return RandomDib(size, 1, 5);
}

// A copy in which every channel of the unmasked pixels is `value(x, y, channel)`.
Dib Rewritten(const Dib& source, MaskView mask, auto value) {
    // The copy leaves masked pixels at their source colour; an empty mask view masks nothing.
    Dib result = source.Clone();
    for (int y = 0; y < source.Extent().height; ++y)
        for (int x = 0; x < source.Extent().width; ++x)
            for (int channel = 0; channel < 3 && !(mask && *mask.At(x, y)); ++channel)
                result.Pixels().At(x, y)[channel] = value(x, y, channel);
    return result;
}

Dib PlainConvolution(const Dib& source, MaskView mask, const FilterKernel& kernel) {
    return Rewritten(source, mask, [&](int x, int y, int channel) {
        // Neighbours beyond the edge add nothing, yet the divisor stays the same. The total is cut
        // to 32 bits before the division, so it wraps: 4294967294 becomes -2.
        int64_t sum = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (source.Pixels().Bounds().Contains({x + dx, y + dy}))
                    sum += int64_t{kernel.weights[24 + 7 * dy + dx]} * source.Pixels().At(x + dx, y + dy)[channel];
        return ClampToByte(static_cast<int32_t>(sum) / kernel.divisor + kernel.bias);
    });
}

Dib PlainBlur(const Dib& source, MaskView mask, int radius, BlurDirections directions) {
    std::vector<Point> steps;
    // The centre never becomes a step. Horizontal and vertical give two steps each and diagonal
    // four.
    for (int dy : {-1, 0, 1})
        for (int dx : {-1, 0, 1})
            if (dx && dy ? directions.diagonal : dx ? directions.horizontal : dy && directions.vertical)
                steps.push_back({dx, dy});
    const ConstPixelView pixels = source.Pixels();
    return Rewritten(source, mask, [&](int x, int y, int channel) {
        int sum = 0, count = 0;
        // Samples lie 1 to radius - 1 pixels away, so radius 0 or 1 takes none. Pixels on the
        // border take none either and keep their colour.
        for (int m = 1; m < radius && pixels.Bounds().Grown(-1).Contains({x, y}); ++m)
            for (Point step : steps) {
                const Point at{x + m * step.x, y + m * step.y};
                // Row 0 and column 0 count as outside, the last row and column do not. The pixel
                // itself stands in for an outside sample and is still counted, so radius 3 along
                // the horizontal divides by 4.
                const bool inside = at.x > 0 && at.y > 0 && pixels.Bounds().Contains(at);
                sum += (inside ? pixels.At(at.x, at.y) : pixels.At(x, y))[channel];
                ++count;
            }
        return count ? sum / count : pixels.At(x, y)[channel];
    });
}

TEST(Convolution, EqualsThePlainSumForSparseDenseAndHugeKernelsOnEitherPath) {
    std::mt19937 random(3);
    const auto upTo = [&](int limit) { return std::uniform_int_distribution(-limit, limit)(random); };
    for (Size size : sizes)
        for (int largest : {1, 90, 32000, 70000, INT32_MAX})
            for (int rarity : {0, 3}) {
                // Never below 1. With weights of -1 to 1 the halving gives 0, so the divisor is 0
                // + 1 + 6 = 7.
                FilterKernel kernel{.divisor = std::abs(upTo(largest)) / 2 + 1 + (largest == 1 ? 6 : 0), .bias = 128};
                // Rarity 0 can draw only 0, which fills every weight; rarity 3 draws 0 about once
                // in seven times, which leaves some 7 of the 49.
                for (int32_t& weight : kernel.weights)
                    weight = upTo(rarity) == 0 ? upTo(largest) : 0;
                const Dib source = RandomDib(size, 24, random()), maskBits = RandomMask(size);
                for (MaskView mask : {maskBits.Pixels(), MaskView{}}) {
                    const Dib expected = PlainConvolution(source, mask, kernel);
                    for (bool avx2 : {false, true}) {
                        avx2Allowed = avx2;
                        Dib result = source.Clone();
                        ASSERT_TRUE(Convolve(source.Pixels(), result.Pixels(), mask, kernel));
                        ASSERT_TRUE(PixelsMatch(result.Pixels(), expected.Pixels()))
                            << size << ", weights up to " << largest << ", AVX2 " << avx2;
                    }
                    avx2Allowed = true;
                }
            }
}

// A single weight equal to the divisor must hand the pixel over unchanged: for 1999, channel 128
// gives 255872 / 1999, and a quotient a hair too small would end as 127. Weight 3 means dy = -3,
// and y counts from the bottom, so the top row receives the bottom pixel.
TEST(Convolution, ExactQuotientsStayExactAndTheFirstWeightsLookDown) {
    const Dib source = DibOf(24, {{1}, {2}, {3}, {0xFF8001}});
    Dib result = source.Clone();
    for (int divisor = 1; divisor < 2000; ++divisor) {
        FilterKernel kernel{.divisor = divisor};
        kernel.weights[3] = divisor;
        ASSERT_TRUE(Convolve(source.Pixels(), result.Pixels(), {}, kernel));
        ASSERT_EQ(RowsOf(result.Pixels()), (Rows{{0xFF8001}, {0}, {0}, {0}})) << divisor;
    }
}

TEST(Blur, EqualsThePlainMeanInEveryDirectionOnEitherPath) {
    for (Size size : sizes)
        for (int radius : {0, 1, 2, 7, 50})
            for (int bits = 0; bits < 8; ++bits) {
                const BlurDirections directions{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
                const Dib source = RandomDib(size, 24, bits);
                // Some rows of the random mask are left open, as rows with no pixel masked are blurred apart.
                Dib mask = radius == 7 ? RandomMask(size) : Dib::Allocate(size.width, size.height, 8);
                for (int y = 0; y < size.height; y += 3)
                    std::ranges::fill(mask.Pixels().Row(y), 0);
                const Dib expected = PlainBlur(source, mask.Pixels(), radius, directions);
                for (bool avx2 : {false, true}) {
                    avx2Allowed = avx2;
                    // Unrelated pixels to begin with, so the blur must write every pixel, masked
                    // ones included.
                    Dib result = RandomDib(size, 24, 99);
                    ASSERT_TRUE(
                        ApplyDirectionalBlur(source.Pixels(), result.Pixels(), mask.Pixels(), radius, directions));
                    ASSERT_TRUE(PixelsMatch(result.Pixels(), expected.Pixels()))
                        << size << ", radius " << radius << ", directions " << bits << ", AVX2 " << avx2;
                }
                avx2Allowed = true;
            }
}

TEST(Blur, StaysExactAtTheLargestRadiusThatAPictureCanHave) {
    const int radius = MaxBlurRadius({26'754, 26'754});
    // Three samples differ from the white centre and the rest fall back on it, so the sums come
    // close to the largest for this radius.
    const Dib source = DibOf(24, {{0, 0, 0}, {0, 0xFFFFFF, 0xFEFFFF}, {0, 0, 0}}), mask = Dib::Allocate(3, 3, 8);
    Dib result = source.Clone();
    ASSERT_TRUE(ApplyDirectionalBlur(source.Pixels(), result.Pixels(), mask.Pixels(), radius, {true, true, true}));
    EXPECT_TRUE(PixelsMatch(result.Pixels(), PlainBlur(source, mask.Pixels(), radius, {true, true, true}).Pixels()));
}

// A zero divisor counts as success and a lack of memory as failure, yet neither may touch the
// result, not even when the first request is granted. All calls share one result, so the last
// comparison catches a write by any of them.
TEST(Neighbourhoods, NothingIsWrittenWithoutMemoryOrADivisor) {
    const Dib source = RandomDib({9, 9}, 24), untouched = RandomDib({9, 9}, 24, 2), mask = Dib::Allocate(9, 9, 8);
    Dib result = untouched.Clone();
    EXPECT_TRUE(Convolve(source.Pixels(), result.Pixels(), {}, {.divisor = 0, .bias = 9}));
    for (int granted : {0, 1}) {
        PageShortage shortage(nullptr, granted);
        EXPECT_FALSE(Convolve(source.Pixels(), result.Pixels(), {}, {.divisor = 1}));
    }
    for (int granted : {0, 1}) {
        PageShortage shortage(nullptr, granted);
        EXPECT_FALSE(ApplyDirectionalBlur(source.Pixels(), result.Pixels(), mask.Pixels(), 2, {true, true, false}));
    }
    EXPECT_TRUE(PixelsMatch(result.Pixels(), untouched.Pixels()));
}

}  // namespace
