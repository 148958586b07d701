/*
 * Checks the colour spectrum, the shifting of colours and the masking of pixels by colour. Shifts
 * and masking act on the active layer or, while a selection is open, on the selection alone.
 * Shifting a layer and masking within a selection add no undo step, whereas filling the layer's
 * mask does.
 */
#include "app/paint/selection/floating.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/colors/spectrum.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "tests/app/open_image.h"

TEST(Spectrum, RampsFollowEachOtherAndEndWithTheLastBlock) {
    // Block 1983 is 191 steps after 1792, and all three channels have risen by 191 on the way.
    const std::pair<int, COLORREF> samples[] = {
        {0, RGB(0, 0, 0)},       {255, RGB(255, 255, 255)}, {256, RGB(0, 0, 0)},
        {511, RGB(255, 0, 0)},   {1792, RGB(64, 0, 0)},     {1983, RGB(255, 191, 191)},
        {2944, RGB(128, 64, 0)}, {4992, RGB(64, 0, 128)},   {5119, RGB(191, 0, 255)},
    };
    for (const auto& [block, color] : samples)
        EXPECT_EQ(ToColorRef(spectrum[block]), color) << block;

    EXPECT_EQ(FindSpectrumBlock(ToBgr(RGB(255, 0, 0)), false), 511);
    EXPECT_EQ(FindSpectrumBlock(Gray(0), false), 0);
    // Black is in the spectrum more than once, and the flag makes the search answer 1536 instead
    // of 0.
    EXPECT_EQ(FindSpectrumBlock(Gray(0), true), 1536);
    EXPECT_EQ(FindSpectrumBlock({1, 2, 3}, false), std::nullopt);
}

TEST(ShiftColors, IndexesWrapAtTheImagesDepthAndMaskedOnesStay) {
    Dib dib = DibOf(8, {{0, 15, 7, 15}});
    // With a count of 16 the indexes wrap within 0 to 15 although each takes a whole byte, so 15
    // goes to 0.
    dib.header.biClrUsed = 16;
    OpenImage(std::move(dib));
    *ActiveLayer().layerMask().At(3, 0) = 1;

    ShiftImageColors(ColorShift::Next);
    EXPECT_EQ(LayerRows(), (Rows{{1, 0, 8, 15}}));
    EXPECT_TRUE(ActiveSlot().slotModified);
    EXPECT_FALSE(CanUndoBack());
    ShiftImageColors(ColorShift::Previous);
    ShiftImageColors(ColorShift::Previous);
    EXPECT_EQ(LayerRows(), (Rows{{15, 14, 6, 15}}));
}

TEST(ShiftColors, TakesTheSelectionIfThereIsOneAndAllOfAnUpperLayer) {
    OpenImage(DibOf(24, {{0x00FF10, 0x00FF10}}));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(24, {{0xFF0080}})), {1, 0}));
    ShiftImageColors(ColorShift::Next);
    // The channels wrap one by one and without a carry: FF, 00, 80 becomes 00, 01, 81.
    EXPECT_EQ(DisplayRows(), (Rows{{0x00FF10, 0x000181}}));
    DropSelection(DropMode::Discard);

    ASSERT_TRUE(AddLayer(NewLayer::Duplicate));
    ActiveSlot().activeLayer = 1;
    *ActiveLayer().layerMask().At(0, 0) = 1;
    ShiftImageColors(ColorShift::Previous);
    EXPECT_EQ(LayerRows(), (Rows{{0xFFFE0F, 0xFFFE0F}}));
}

TEST(MaskByColor, EachChannelHasItsOwnBoundsAndTheStepsUndo) {
    OpenImage(DibOf(24, {{0x0280FE, 0x02FE80, 0x007DFF, 0x0583FB, 0x0680FE, 0xFF80FE}}));
    const ImageColor color{RGB(0x02, 0x80, 0xFE)};
    FillMaskByColor(color, 3, 1);
    // Red 0x05 is 3 away from 0x02 and gets masked, 0x06 is 4 away and does not. 0xFF would be 3
    // away if the bounds wrapped, which they must not.
    EXPECT_EQ(MaskRows(), (Rows{{1, 0, 1, 1, 0, 0}}));
    FillMaskByColor(color, 0, 0);
    EXPECT_EQ(MaskRows(), (Rows{{0, 0, 1, 1, 0, 0}}));
    UndoStep(UndoAction::Back);
    EXPECT_EQ(MaskRows(), (Rows{{1, 0, 1, 1, 0, 0}}));
}

TEST(MaskByColor, MakesAnIndexOfTheSelectionTransparentAndLeavesTheLayersMask) {
    OpenImage(DibOf(8, {{5, 9, 9}}));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(8, {{6, 5}})), {1, 0}));
    // Index 6 is within 3 of 5 but stays, since an index has to match exactly. The selection's 5
    // turns transparent and shows the 9 beneath it.
    FillMaskByColor({.index = 5}, 3, outsideSelection);
    EXPECT_EQ(LayerRows(), (Rows{{5, 6, 9}}));
    EXPECT_EQ(MaskRows(), (Rows{{0, 0, 0}}));
    EXPECT_FALSE(CanUndoBack());
}
