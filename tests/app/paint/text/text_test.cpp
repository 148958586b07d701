/*
 * Renders text into a floating selection and inspects its pixels and mask. RenderTextToPaste
 * replaces the current selection, so a picture needed later has to be cloned first. The letters
 * are the selected part and take the brush colour, and the background is kept apart from it by a
 * colour of its own. HollowText works on a mask alone and is tested without a font.
 */
#include <set>

#include "app/paint/selection/selection_pixels.h"
#include "app/paint/text/text_pixels.h"
#include "app/paint/text/text_selection.h"
#include "tests/app/paint/selection/floating_image.h"

namespace {

GdiObject<HFONT> Font(bool italic = false) {
    // Without smoothing a pixel is either letter or background, so the colour sets below can hold
    // a single value.
    return GdiObject<HFONT>(CreateFont(30, 0, 0, 0, FW_NORMAL, italic, FALSE, FALSE, ANSI_CHARSET, 0, 0,
                                       NONANTIALIASED_QUALITY, 0, "Liberation Sans"));
}

// The values of the selection's pixels where its mask has this value.
std::set<int> ColorsWhere(uint8_t side) {
    const Rows pixels = FloatRows(), mask = FloatMaskRows();
    std::set<int> colors;
    for (size_t y = 0; y < pixels.size(); ++y)
        for (size_t x = 0; x < pixels[y].size(); ++x)
            if (mask[y][x] == side)
                colors.insert(pixels[y][x]);
    return colors;
}

}  // namespace

TEST(Text, TheLastOfManyLinesIsWholeAndUnbroken) {
    OpenForSelecting(RandomDib({50, 50}, 24));
    ActiveSlot().view.viewScroll = {7, 5, 20, 20};
    // The ampersand must be drawn, not taken as a mark for an underlined letter, and the space
    // must not break the line, though the view is just 20 pixels wide.
    const std::string line = "Jumpy & quick";
    ASSERT_TRUE(RenderTextToPaste(line, Font().get(), {}));
    const Picture alone = floatPicture.Clone();

    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "i\r\n";
    ASSERT_TRUE(RenderTextToPaste(text + line, Font().get(), {}));
    EXPECT_EQ(floatPos, (Point{7, 5}));
    ASSERT_EQ(floatPicture.Extent().width, alone.Extent().width);
    // Two empty masks would match as well, so the line must have left something.
    EXPECT_FALSE(UnmaskedBounds(alone.Mask()).Empty());
    // Rows are stored from the bottom up, so the part at the origin is the last line.
    EXPECT_TRUE(PixelsMatch(floatPicture.Mask().Part(alone.Mask().Bounds()), alone.Mask()));

    EXPECT_FALSE(RenderTextToPaste("", Font().get(), {}));
    // A line break has no width of its own. What is left in italics is the room for the slant, a
    // third of the height.
    EXPECT_EQ(MeasureText("\n", Font(true).get()).width, MeasureText("\n", Font().get()).height / 3);
}

TEST(Text, TheBackgroundDiffersFromTheBrushColorAndBecomesTheTransparentOne) {
    for (int depth : {4, 24}) {
        OpenForSelecting(RandomDib({50, 50}, depth));
        Slot& slot = ActiveSlot();
        ASSERT_TRUE(RenderTextToPaste("Ag", Font().get(), {}));
        EXPECT_EQ(ColorsWhere(insideSelection), std::set{brush});
        EXPECT_EQ(ColorsWhere(outsideSelection), std::set{0});

        // With the brush at 0 the background would vanish into the letters, so it moves on to 1.
        slot.slotColorRgb[brushRole] = slot.slotColorIndex[brushRole] = 0;
        ASSERT_TRUE(RenderTextToPaste("Ag", Font().get(), {}));
        EXPECT_EQ(ColorsWhere(insideSelection), std::set{0});
        EXPECT_EQ(ColorsWhere(outsideSelection), std::set{depth == 24 ? 0x010101 : 1});
        EXPECT_EQ(slot.RolePixel(transparentRole), Gray(1));
    }
}

TEST(Text, HollowingLeavesSinglePixels) {
    const auto hollowed = [](int depth) {
        Picture picture = Picture::From(Dib::Allocate(12, 1, depth));
        // The ones are background and split the row into runs of 1, 2, 4 and 2 pixels. The runs
        // that touch the picture's ends stay in both depths. At 24 bits the inner runs go
        // entirely, while at 8 bits the pair stays and the run of four keeps its first pixel.
        CopyPixels(DibOf(8, {{0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}}).Pixels(), picture.Mask());
        HollowText(picture);
        return RowsOf(picture.Mask());
    };
    EXPECT_EQ(hollowed(24), (Rows{{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}}));
    EXPECT_EQ(hollowed(8), (Rows{{0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0}}));
}
