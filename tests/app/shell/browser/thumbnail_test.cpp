/*
 * Checks the size, place and frames of the pictures that ScaleToThumbnail draws into a cell.
 * PictureArea takes everything that is not the face grey of 190 for the picture, so a picture in
 * that grey would go unseen. The second test compares a whole cell, where both frames and the
 * choice of pixels show.
 */
#include "app/shell/browser/thumbnail.h"

#include "tests/support/pictures.h"

namespace {

constexpr int F = 0xBEBEBE, S = 0x808080, H = 0xFFFFFF;

// Around all that differs from the face inside the cell's own frame, counted from the bottom.
Rect PictureArea(const Dib& cell) {
    Rect area;
    for (int y = 1; y < cell.header.biHeight - 1; ++y)
        for (int x = 1; x < cell.header.biWidth - 1; ++x)
            if (cell.Pixels().RowOf<Bgr>(y)[x] != Gray(190))
                area = Union(area, {x, y, 1, 1});
    return area;
}

TEST(Thumbnail, HalvesAnyShapeUntilItFits) {
    // 1000 by 600 is halved four times to 62 by 37, the first size that fits into 100, and scale
    // is one more than the number of halvings. The left edge is (100 - 62) / 2 = 19. A side of 1
    // stays 1.
    const struct {
        Size picture;
        int scale;
        Rect area;
    } cases[] = {
        {{1000, 600}, 5, {19, 31, 62, 37}}, {{8, 8}, 1, {46, 46, 8, 8}},    {{1, 1}, 1, {49, 49, 1, 1}},
        {{1, 5000}, 7, {49, 11, 1, 78}},    {{3000, 9}, 6, {3, 48, 93, 4}}, {{101, 50}, 2, {25, 37, 50, 25}},
    };
    for (const auto& [picture, scale, area] : cases) {
        SCOPED_TRACE(picture);
        const Thumbnail thumbnail =
            ScaleToThumbnail(Dib::Allocate(picture.width, picture.height, 24).Pixels(), {100, 100});
        ASSERT_EQ(thumbnail.cell.Extent(), (Size{100, 100}));
        EXPECT_EQ(thumbnail.thumbScale, scale);
        EXPECT_EQ(PictureArea(thumbnail.cell), area);
    }
    EXPECT_TRUE(PictureArea(ScaleToThumbnail({}, {10, 10}).cell).Empty());
}

TEST(Thumbnail, FramesThePictureAndTheCell) {
    // Each pixel holds its own place, y in the high digit and x in the low one. 0x32 in the result
    // is thus row 3, column 2: every second pixel is taken unaveraged, and the frame covers the
    // outermost ones.
    Rows picture(8, std::vector<int>(12));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            picture[y][x] = y << 4 | x;
    const std::vector<int> bare{H, F, F, F, F, F, F, F, F, S};
    EXPECT_EQ(RowsOf(ScaleToThumbnail(DibOf(24, picture).Pixels(), {10, 10}).cell.Pixels()),
              (Rows{{H, H, H, H, H, H, H, H, H, S},
                    bare,
                    bare,
                    {H, F, S, S, S, S, S, H, F, S},
                    {H, F, S, 0x32, 0x34, 0x36, 0x38, H, F, S},
                    {H, F, S, 0x52, 0x54, 0x56, 0x58, H, F, S},
                    {H, F, H, H, H, H, H, H, F, S},
                    bare,
                    bare,
                    std::vector<int>(10, S)}));
}

}  // namespace
