/*
 * Stretches, fades, applies and drags a floating selection and checks both the selection and the
 * layer beneath. The selection keeps a reference copy, from which each stretch or fade is made
 * anew, so they neither add up nor lose detail. Applying a change makes it the new reference, to
 * which UndoSelectionDeform returns. The last test grants memory one buffer at a time to show that
 * a failed change leaves no trace.
 */
#include "app/paint/selection/transforms.h"

#include "app/paint/selection/grip.h"
#include "app/paint/selection/lift.h"
#include "tests/app/paint/selection/floating_image.h"
#include "tests/support/page_shortage.h"

namespace {

Picture PictureOf(int depth, const Rows& pixels, const Rows& mask) {
    Picture picture = Picture::From(DibOf(depth, pixels));
    CopyPixels(DibOf(8, mask).Pixels(), picture.Mask());
    return picture;
}

}  // namespace

TEST(SelectionTransforms, EveryStretchStartsFromTheReferenceCopy) {
    // The row skips 9, since that is the brush index, and a hole could not be told from a pixel.
    OpenForSelecting(DibOf(8, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}}));
    LiftSelection({0, 0, 10, 1}, LiftShape::Rectangle);

    ASSERT_TRUE(FitSelectionToView({1, 0, 4, 1}));
    // Ten pixels shrink to four, and each takes the last source pixel of its share: positions 2,
    // 4, 7 and 9.
    EXPECT_EQ(LayerRows(), (Rows{{brush, 2, 4, 7, 10, brush, brush, brush, brush, brush}}));
    ASSERT_TRUE(ResizeSelection({25, 2}));
    // The values 0, 1 and 3 were lost in the shrunken picture, so they can come only from the
    // reference copy.
    EXPECT_EQ(LayerRows(), (Rows{{brush, 0, 0, 1, 1, 1, 2, 2, 3, 3}}));
    // A width beyond the limit is no failure: the selection goes back to its own size of 10 by 1.
    ASSERT_TRUE(ResizeSelection({300'001, 1}));
    EXPECT_EQ(floatRect(), (Rect{1, 0, 10, 1}));
}

TEST(SelectionTransforms, AFadeBlendsWithWhatIsBelowAndNeverCombinesWithAStretch) {
    OpenForSelecting(DibOf(24, {{0x0000FF, 0x64C800, 0x000000}}));
    ASSERT_TRUE(FloatBitmap(DibOf(24, {{0xFF0A00}}), {0, 0}));
    ResizeSelection({2, 1});

    // The fade is the share of the picture below, out of 255. With 51, a fifth, red is 255 * 4 / 5
    // = 0xCC and blue 255 / 5 = 0x33. The second pixel is free again, as fading took back the
    // stretch.
    FadeSelection(51);
    EXPECT_EQ(LayerRows(), (Rows{{0xCC0833, 0x64C800, 0x000000}}));
    MoveSelection({1, 0});
    EXPECT_EQ(DisplayRows(), (Rows{{0x0000FF, 0xE03000, 0x000000}}));

    ResizeSelection({2, 1});
    EXPECT_EQ(LayerRows(), (Rows{{0x0000FF, 0xFF0A00, 0xFF0A00}}));
}

TEST(SelectionTransforms, TheTransparentColorIsNotDrawn) {
    for (int depth : {8, 24}) {
        OpenForSelecting(DibOf(depth, {{1, 2, 3}}));
        ActiveSlot().transparentEnabled = true;
        StartSelectionEdit(Picture::From(DibOf(depth, {{7, 0, 8}})), {0, 0});
        EXPECT_EQ(LayerRows(), (Rows{{7, 2, 8}}));
    }
}

TEST(SelectionTransforms, ApplyingTrimsAndBecomesWhatUndoReturnsTo) {
    OpenForSelecting(RandomDib({40, 40}, 8));
    // In the mask 1 means not selected, so just 5 and 6 count. Doubled in width they are 5, 5, 6,
    // 6, and applying trims the rest away.
    StartSelectionEdit(PictureOf(8, {{1, 2, 3}, {4, 5, 6}}, {{1, 1, 1}, {1, 0, 0}}), {20, 3});
    ResizeSelection({6, 2});
    ApplySelectionDeform();
    EXPECT_EQ(floatRect(), (Rect{20, 16, 4, 1}));

    ExpandSelectionCanvas({6, 2}, {1, 0});
    EXPECT_EQ(FloatRows(), (Rows{{brush, 5, 5, 6, 6, brush}, std::vector(6, brush)}));
    // The added border belongs to the selection as well, filled with the brush colour.
    EXPECT_EQ(FloatMaskRows(), Rows(2, std::vector(6, 0)));

    UndoSelectionDeform();
    EXPECT_EQ(FloatRows(), (Rows{{5, 5, 6, 6}}));
    DropSelection(DropMode::Discard);
    EXPECT_TRUE(PixelsMatch(ActiveLayer().layerBits(), RandomDib({40, 40}, 8).Pixels()));
}

TEST(Grip, EdgesStretchAndStopShortOfEachOther) {
    constexpr Rect frame{10, 20, 8, 6};
    // The drag counts by its distance: from 17 to 20 the right edge moves 3, and the width goes
    // from 8 to 11. An edge pulled past its opposite stops one pixel short of it. At the corners
    // tried here the top or bottom edge wins over the side.
    const struct {
        Point from, to;
        Rect result;
    } cases[] = {
        {{14, 23}, {15, 21}, {11, 18, 8, 6}}, {{10, 21}, {0, 18}, {10, 17, 8, 9}},  {{18, 26}, {0, 0}, {10, 20, 8, 1}},
        {{11, 23}, {50, 0}, {17, 20, 1, 6}},  {{17, 23}, {20, 0}, {10, 20, 11, 6}},
    };
    for (const auto& [from, to, result] : cases)
        EXPECT_EQ((Grab{GripAt(frame, from).value(), frame, from}.DraggedTo(to)), result) << from;
    EXPECT_FALSE(GripAt(frame, {19, 23}));
}

TEST(SelectionTransforms, LackOfMemoryLeavesTheImageAndTheSelectionAsTheyWere) {
    const Dib pasted = RandomDib({4, 4}, 8);
    const std::function<bool()> changes[] = {
        [] {
            return FitSelectionToView({0, 0, 5, 5});
        },
        [&] {
            return FloatBitmap(pasted, {0, 0});
        },
    };
    for (const auto& change : changes) {
        OpenForSelecting(RandomDib({6, 6}, 24));
        LiftSelection({0, 0, 3, 2}, LiftShape::Rectangle);
        MoveSelection({2, 3});
        const Rows before = LayerRows();
        const auto succeedsWith = [&](int buffers) {
            // The shortage ends with this function, so the checks afterwards can allocate freely.
            const PageShortage shortage(nullptr, buffers);
            return change();
        };
        ASSERT_FALSE(succeedsWith(0));
        // Each round lets one more buffer through, so the failure moves on to the next allocation
        // until the change succeeds.
        for (int granted = 1; !succeedsWith(granted); ++granted) {
            ASSERT_EQ(floatRect(), (Rect{2, 3, 3, 2})) << granted;
            ASSERT_EQ(LayerRows(), before) << granted;
        }
    }
}
