/*
 * Checks DeformPixels on small pictures whose pixel values tell where they came from, so that an
 * expected result can be read as a map of the source. Numbered builds such a picture with a mask
 * that follows from the values, and ExpectDeformed compares both after a deformation.
 * ExpectBothWays adds the same deformation along the other axis by way of Transposed. Rotation by
 * odd angles and extreme sizes are checked by general rules instead of by tables.
 */
#include "common/pixels/deform.h"

#include <cmath>
#include <numbers>

#include "tests/support/pictures.h"

namespace {

// Each pixel is ten times its row and its column, both counted from 1 at the top left. The odd ones are masked.
Picture Numbered(Size size, int bitCount = 8) {
    Rows rows(size.height, std::vector(size.width, 0)), mask = rows;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The third pixel of the second row gets 23 and is masked, as 23 is odd. The smallest
            // value is 11, which leaves 0 free for places without a source. Values are unique up
            // to nine columns.
            rows[y][x] = 10 * (y + 1) + x + 1;
            mask[y][x] = rows[y][x] % 2;
        }
    }
    Picture picture = Picture::From(DibOf(bitCount, rows));
    CopyPixels(DibOf(8, mask).Pixels(), picture.Mask());
    return picture;
}

// Mirrors about the diagonal from the bottom left to the top right, so {{11, 12}, {21, 22}}
// becomes {{22, 12}, {21, 11}}. Doing it twice gives the rows back. There must be at least one
// row.
Rows Transposed(const Rows& rows) {
    Rows result(rows[0].size());
    for (size_t y = 0; y < result.size(); ++y)
        for (size_t x = rows.size(); x-- > 0;)
            result[y].push_back(rows[x][result.size() - 1 - y]);
    return result;
}

// The mask must have gone wherever its pixel went. 0 stands for what the source does not reach.
void ExpectDeformed(const Picture& source, Deformation kind, int angle, const Rows& expected) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " at " << angle);
    // The mask follows from the expected pixels: 23 gives 1 and 22 gives 0. Unreached places give
    // 0 too, so with MaskKind::Layer they must come out unmasked.
    Rows mask = expected;
    for (std::vector<int>& row : mask)
        for (int& value : row)
            value %= 2;
    const Picture result = DeformPixels(source, MaskKind::Layer, kind, angle);
    EXPECT_EQ(RowsOf(result.Pixels()), expected);
    EXPECT_EQ(RowsOf(result.Mask()), mask);
}

// The same, and the deformation along the other axis does likewise to the transposed picture.
void ExpectBothWays(Size size, Deformation kind, Deformation other, int angle, const Rows& expected) {
    const Picture source = Numbered(size, 24);
    ExpectDeformed(source, kind, angle, expected);
    // This copy has 8 bits a pixel while the source has 24, so both pixel sizes are exercised. Its
    // mask is not set to the numbers, and only the pixels are compared.
    const Picture transposed = Picture::From(DibOf(8, Transposed(RowsOf(source.Pixels()))));
    EXPECT_EQ(RowsOf(DeformPixels(transposed, MaskKind::Layer, other, angle).Pixels()), Transposed(expected));
}

TEST(Deform, RightAnglesLoseNothing) {
    const Picture source = Numbered({3, 2}, 24);
    for (int angle : {0, 360, -360})
        ExpectDeformed(source, Deformation::Rotate, angle, {{11, 12, 13}, {21, 22, 23}});
    // Positive angles turn clockwise: the left column, 11 over 21, becomes the top row, read as
    // 21, 11.
    for (int angle : {90, -270})
        ExpectDeformed(source, Deformation::Rotate, angle, {{21, 11}, {22, 12}, {23, 13}});
    for (int angle : {180, -180})
        ExpectDeformed(source, Deformation::Rotate, angle, {{23, 22, 21}, {13, 12, 11}});
    for (int angle : {270, -90})
        ExpectDeformed(source, Deformation::Rotate, angle, {{13, 23}, {12, 22}, {11, 21}});
}

TEST(Deform, RotationLaysItsRowsAlongAStaircase) {
    // From the bottom up, the left edge of the result reads 21, 22, 23, 25, 26, 27. Some pixels
    // appear twice along the way, and others, such as 24, are left out.
    ExpectDeformed(Numbered({8, 4}), Deformation::Rotate, -60,
                   {{0, 0, 0, 0, 0, 0},
                    {0, 0, 0, 27, 27, 37},
                    {0, 0, 0, 26, 36, 47},
                    {0, 0, 25, 25, 35, 46},
                    {0, 0, 23, 33, 45, 45},
                    {0, 22, 22, 32, 43, 0},
                    {0, 21, 31, 42, 42, 0},
                    {0, 0, 0, 41, 0, 0}});
}

TEST(Deform, RotationPutsEveryPixelNearItsPlaceAndLeavesNoHole) {
    constexpr Size size{151, 43};
    Picture source = Picture::From(Dib::Allocate(size.width, size.height, 24));
    // Each pixel carries its own column in blue and its own row in green. That works because both
    // sides are below 256.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            source.Pixels().RowOf<Bgr>(y)[x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0};

    for (int angle = -fullTurn; angle <= fullTurn; ++angle) {
        const Picture result = DeformPixels(source, MaskKind::Selection, Deformation::Rotate, angle);
        const auto [width, height] = result.Extent();
        const double sine = std::sin(angle * std::numbers::pi / 180), cosine = std::cos(angle * std::numbers::pi / 180);
        // True where the result shows a pixel of the source, which the mask marks with 0. The
        // bounds are tested first, because the neighbors asked for below may lie outside the
        // picture.
        const auto inside = [&](int x, int y) {
            return result.Mask().Bounds().Contains({x, y}) && !*result.Mask().At(x, y);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double dx = x - (width - 1) / 2.0, dy = y - (height - 1) / 2.0;
                // Turns the place in the result back about the center to the place in the source
                // that it should show. At 90 degrees the result is 43 by 151, and its pixel (0, 0)
                // has dx = -21 and dy = -75, which gives u = 150 and v = 0.
                const double u = dx * cosine - dy * sine + (size.width - 1) / 2.0;
                const double v = dx * sine + dy * cosine + (size.height - 1) / 2.0;
                const Bgr pixel = result.Pixels().RowOf<Bgr>(y)[x];
                // A shown pixel may come from less than 4 pixels away from its ideal place. An
                // empty one must not have four shown neighbors, which would make it a hole, nor
                // lie well inside the source, here with u between 3 and 147 and v between 3 and
                // 39.
                if (inside(x, y))
                    ASSERT_LT(std::hypot(pixel.blue - u, pixel.green - v), 4) << angle << " at " << Point{x, y};
                else
                    ASSERT_FALSE((inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)) ||
                                 (u > 3 && u < size.width - 4 && v > 3 && v < size.height - 4))
                        << angle << " at " << Point{x, y};
            }
        }
    }
}

TEST(Deform, PerspectiveSqueezesMoreAndMore) {
    // The upper two rows keep three of their five pixels and the lower two keep all. With the
    // opposite sign the upper rows stay the same, and the lower ones shrink to a single pixel.
    ExpectBothWays({5, 4}, Deformation::PerspectiveY, Deformation::PerspectiveX, 360,
                   {{0, 11, 12, 14, 0}, {0, 21, 22, 24, 0}, {31, 32, 33, 34, 35}, {41, 42, 43, 44, 45}});
    ExpectBothWays({5, 4}, Deformation::PerspectiveY, Deformation::PerspectiveX, -360,
                   {{0, 11, 12, 14, 0}, {0, 21, 22, 24, 0}, {0, 0, 31, 0, 0}, {0, 0, 41, 0, 0}});
}

TEST(Deform, SkewShiftsMoreAndMore) {
    // The result is widened from 2 to 4 columns, so that no shifted pixel is cut off. Rows move in
    // pairs here, by one step for the upper pair and by none or two for the lower.
    ExpectBothWays({2, 4}, Deformation::SkewX, Deformation::SkewY, 180,
                   {{0, 11, 12, 0}, {0, 21, 22, 0}, {31, 32, 0, 0}, {41, 42, 0, 0}});
    ExpectBothWays({2, 4}, Deformation::SkewX, Deformation::SkewY, -180,
                   {{0, 11, 12, 0}, {0, 21, 22, 0}, {0, 0, 31, 32}, {0, 0, 41, 42}});
}

TEST(Deform, CylinderTradesTheOuterQuartersAgainstTheInnerOnes) {
    // At 360 the columns 12 and 18 give way to a second 14 and 16. At -360 the middle columns 14
    // and 15 go and the outermost are doubled. An angle of 3 is too small to move anything at this
    // width.
    ExpectBothWays({9, 1}, Deformation::CylinderX, Deformation::CylinderY, 360, {{11, 13, 14, 14, 15, 16, 16, 17, 19}});
    ExpectBothWays({8, 1}, Deformation::CylinderX, Deformation::CylinderY, -360, {{11, 11, 12, 13, 16, 17, 18, 18}});
    ExpectBothWays({8, 1}, Deformation::CylinderX, Deformation::CylinderY, 3, {{11, 12, 13, 14, 15, 16, 17, 18}});

    const Picture source = Numbered({9, 8});
    const Picture rowsFirst = DeformPixels(source, MaskKind::Layer, Deformation::CylinderY, 200);
    // Bending both ways must equal bending along Y first and then along X, for the pixels and for
    // the mask.
    ExpectDeformed(source, Deformation::CylinderXY, 200,
                   RowsOf(DeformPixels(rowsFirst, MaskKind::Layer, Deformation::CylinderX, 200).Pixels()));
}

TEST(Deform, NoSizeIsTooThinOrTooLong) {
    for (Size size : {Size{1, 1}, Size{2, 3}, Size{1, 40}, Size{40, 1}, Size{1200, 3}}) {
        const Picture source = Picture::From(RandomDib(size, 24));
        // Runs through the kinds by number, so SkewY has to remain the last of them for the loop
        // to reach each one.
        for (int kind = 0; kind <= static_cast<int>(Deformation::SkewY); ++kind) {
            for (int angle : {-359, -300, -89, -45, 0, 1, 91, 135, 200, 360}) {
                SCOPED_TRACE(testing::Message() << size << ", kind " << kind << " at " << angle);
                const Picture result = DeformPixels(source, MaskKind::Selection, static_cast<Deformation>(kind), angle);
                ASSERT_TRUE(result);
                // However thin the picture becomes, at least one unmasked pixel has to be left.
                EXPECT_GT(std::ranges::count(result.mask.Bytes(), 0), 0);
                EXPECT_TRUE(angle != 0 || PixelsMatch(result.Pixels(), source.Pixels()));
            }
        }
    }
}

}  // namespace
