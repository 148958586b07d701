/*
 * Follows an effect from BeginEffect, which sets up a before and an after picture, to CommitEffect
 * or CancelEffect. The scope decides whether it works on the floating selection or on the layer,
 * and the layer's rows show the outcome.
 */
#include "app/imageops/preview/effect_target.h"

#include "app/imageops/color/color_commands.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/shell/document/layers.h"
#include "tests/app/open_image.h"

namespace {

TEST(EffectTarget, CancelPutsBackWhatWasSeenThoughNoStepHeldIt) {
    OpenImage(DibOf(8, {{1, 2, 3}}));
    // Changed directly, without a recorded step, so cancelling must restore it from what
    // BeginEffect found.
    ActiveSlot().Colors()[2] = ToQuad(RGB(7, 8, 9));
    ASSERT_TRUE(BeginEffect(EffectScope::Layer));
    ASSERT_TRUE(RebuildLayers([](Layer&, int) { return Picture::From(DibOf(8, {{9}, {9}})); }));
    CancelEffect();
    EXPECT_EQ(LayerRows(), (Rows{{1, 2, 3}}));
    EXPECT_EQ(ToColorRef(ActiveSlot().Colors()[2]), RGB(7, 8, 9));
}

TEST(EffectTarget, EffectsOnASelectionBuildOnItsStretchAndOnEachOther) {
    OpenImage(DibOf(24, {{1, 2, 3, 4, 5}}));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(24, {{7}})), {1, 0}) && ResizeSelection({2, 1}));

    ASSERT_TRUE(BeginEffect(EffectScope::SelectionOrLayer));
    EXPECT_EQ(RowsOf(BeforePicture().Pixels()), (Rows{{7, 7}}));
    FillPixels(AfterPicture().Pixels(), ToBgr(RGB(0, 0, 8)));
    CommitEffect(UndoOp::ColorEffect);
    // The committed 8 is now what gets stretched, not the original 7.
    ASSERT_TRUE(ResizeSelection({3, 1}));
    EXPECT_EQ(LayerRows(), (Rows{{1, 8, 8, 8, 5}}));

    ASSERT_TRUE(BeginEffect(EffectScope::SelectionOrLayer));
    FillBytes(AfterPicture().Pixels(), 0);
    CancelEffect();
    EXPECT_EQ(LayerRows(), (Rows{{1, 8, 8, 8, 5}}));

    // Layer scope ends the selection by merging it, so the before picture holds the 8s.
    ASSERT_TRUE(BeginEffect(EffectScope::Layer));
    EXPECT_FALSE(floatActive());
    EXPECT_EQ(RowsOf(BeforePicture().Pixels()), (Rows{{1, 8, 8, 8, 5}}));
}

TEST(EffectTarget, EndsAFadeButKeepsWhatWasMadeTransparent) {
    OpenImage(DibOf(24, {{1, 2, 3}}));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(24, {{70, 80}})), {0, 0}));
    FadeSelection(100);
    *floatPicture.Mask().At(1, 0) = outsideSelection;
    // The fade is dropped, so 70 shows in full; the pixel marked as outside still lets the 2
    // beneath through.
    ASSERT_TRUE(BeginEffect(EffectScope::SelectionOrLayer));
    EXPECT_EQ(LayerRows(), (Rows{{70, 2, 3}}));
}

TEST(EffectTarget, NegativeReachesThePixelsBeneathASelection) {
    OpenImage(DibOf(24, {{1, 2, 3}}));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(24, {{7}})), {1, 0}));
    CmdNegativeImage(nullptr, 0, 0, nullptr);
    // Moving the selection away uncovers the old pixel 2, which must have become 0xFFFFFD while
    // hidden.
    MoveSelection({0, 0});
    EXPECT_EQ(LayerRows(), (Rows{{7, 0xFFFFFD, 0xFFFFFC}}));
}

}  // namespace
