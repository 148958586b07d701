/*
 * Checks that the three transforms carry a picture's mask along with its pixels, first on a tiny
 * picture whose results are written out, then on random 24-bit images with ImageMagick as the
 * independent reference.
 */
#include "common/pixels/transform.h"

#include "common/win/text.h"
#include "tests/support/host.h"
#include "tests/support/pictures.h"

namespace {

TEST(Transform, MovesTheMaskWithThePixels) {
    Picture picture = Picture::From(DibOf(8, {{1, 2, 3}, {4, 5, 6}}));
    *picture.Mask().TopDown().At(2, 0) = 1;
    // The one set mask pixel lies in column 2 of the top row. Flip takes it to the bottom row,
    // Mirror to column 0, and QuarterTurn, which goes anticlockwise, turns column 2 into the top
    // row and so brings it to the top left.
    const struct {
        Transform transform;
        Rows pixels, mask;
    } cases[] = {
        {Transform::Flip, {{4, 5, 6}, {1, 2, 3}}, {{0, 0, 0}, {0, 0, 1}}},
        {Transform::Mirror, {{3, 2, 1}, {6, 5, 4}}, {{1, 0, 0}, {0, 0, 0}}},
        {Transform::QuarterTurn, {{3, 6}, {2, 5}, {1, 4}}, {{1, 0}, {0, 0}, {0, 0}}},
    };
    for (const auto& [transform, pixels, mask] : cases) {
        const Picture result = TransformPicture(picture, transform);
        EXPECT_EQ(RowsOf(result.Pixels()), pixels);
        EXPECT_EQ(RowsOf(result.Mask()), mask);
    }
}

// One pixel, several tiles with a last one of a single column, and rows that fill their pages to the last byte.
TEST(Transform, AgreesWithImageMagick) {
    const ScratchFolder folder;
    // ImageMagick's positive angles turn clockwise, so -90 is the one that agrees with
    // QuarterTurn.
    const std::pair<Transform, const char*> operations[] = {
        {Transform::Flip, "-flip"}, {Transform::Mirror, "-flop"}, {Transform::QuarterTurn, "-rotate -90"}};
    for (Size size : {Size{1, 1}, Size{131, 65}, Size{256, 256}})
        for (const auto& [transform, option] : operations) {
            const Dib source = RandomDib(size, 24);
            WriteWithImageMagick(source, Format("%s expected.ppm", option));
            EXPECT_TRUE(
                PixelsMatch(TransformDib(source, transform).Pixels(), ReadWithImageMagick("expected.ppm").Pixels()))
                << option << ' ' << size;
        }
}

}  // namespace
