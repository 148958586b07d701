/*
 * Checks how layers are composited, merged, inserted and deleted, and how undo restores them. New
 * masks and percentages show in DisplayRows only after CompositeLayers or CompositeArea has run,
 * while LayerRows reads the active layer itself. Most of the blending cases start from
 * OpenTwoLayers, whose four pixels cover each combination of the two masks.
 */
#include "app/shell/document/layers.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/undo.h"
#include "tests/app/open_image.h"

namespace {

void SetMask(int layer, const Rows& rows) {
    CopyPixels(DibOf(8, rows).Pixels(), ActiveSlot().layers[layer].layerMask());
}

// Four pixels of 100 under a layer of 200: masked nowhere, in the upper layer, in the main one, and in both.
void OpenTwoLayers() {
    OpenImage(DibOf(24, {{0x646464, 0x646464, 0x646464, 0x646464}}));
    newLayerColor = RGB(200, 200, 200);
    ASSERT_TRUE(AddLayer(NewLayer::Blank));
    SetMask(0, {{0, 0, 1, 1}});
    SetMask(1, {{0, 1, 0, 1}});
    ActiveSlot().layers[0].layerPercent = 30;
    // The bytes are blue, green and red. Blue becomes (7000 + 30 x 255) / 100 = 146, green 70 and
    // red 100, which is tinted. Half of each plus 100 gives 173, 135 and 150, which is blended.
    ActiveSlot().layers[0].layerBackColor = {255, 0, 100};
    ActiveSlot().layers[1].layerPercent = 50;
}

// The tint gives (100 x 70 + 30 x back) / 100, and the upper layer half of that plus 100.
constexpr int tinted = 0x644692, blended = 0x9687AD;

}  // namespace

TEST(Layers, BlendWithTintAndMasks) {
    OpenTwoLayers();
    Slot& slot = ActiveSlot();
    CompositeLayers();
    // Pixel 1 is masked in the upper layer and shows the tinted main one. The last two are masked
    // in the main layer and come out inverted, 255 - 100 = 155 or 0x9B, with nothing blended over
    // them.
    EXPECT_EQ(DisplayRows(), (Rows{{blended, tinted, 0x9B9B9B, 0x9B9B9B}}));

    slot.layers[0].maskMode = slot.layers[1].maskMode = MaskMode::Colored;
    slot.layers[1].maskColor = Gray(0);
    CompositeLayers();
    EXPECT_EQ(DisplayRows(), (Rows{{blended, 0x322349, 0xFF0000, 0xFF0000}}));

    slot.showMask = false;
    // Draws only pixels 1 and 2 again, with the 5 rows cut to the one there is. Pixel 3 keeps the
    // mask colour from the pass before.
    CompositeArea({1, 0, 2, 5});
    EXPECT_EQ(DisplayRows(), (Rows{{blended, tinted, tinted, 0xFF0000}}));
}

TEST(Layers, MaskedIndexesAreInvertedWithinTheDepth) {
    Dib dib = DibOf(8, {{3, 3}});
    dib.header.biClrUsed = 16;
    OpenImage(std::move(dib));
    SetMask(0, {{1, 0}});
    CompositeLayers();
    // With 16 colours the inverse of 3 is 15 - 3 = 12, not 252.
    EXPECT_EQ(DisplayRows(), (Rows{{12, 3}}));
    EXPECT_FALSE(AddLayer(NewLayer::Blank));
}

TEST(Layers, MergeSparesMaskedPixelsAndDoesNotBlendTwice) {
    OpenTwoLayers();
    ActiveSlot().showMask = false;
    // Records the masks and percentages set directly above, so that Back has them to restore after
    // the merge.
    ASSERT_TRUE(EnsureCurrentStep());
    CompositeLayers();
    const Rows before = DisplayRows();
    ASSERT_TRUE(MergeLayers());
    CompositeLayers();
    // Pixels masked in the main layer keep their plain 100, without the tint that was on display.
    // The merged layer ends at 0 percent, as the tint would otherwise be applied a second time.
    EXPECT_EQ(LayerRows(), (Rows{{blended, tinted, 0x646464, 0x646464}}));
    EXPECT_EQ(DisplayRows(), LayerRows());
    EXPECT_FALSE(MergeLayers());

    // Undo and Redo show what was shown before and after, also once a deformed selection has recorded the step again.
    UndoStep(UndoAction::RecordAgain);
    UndoStep(UndoAction::Back);
    EXPECT_EQ(DisplayRows(), before);
    EXPECT_EQ(ActiveSlot().layers[1].layerPercent, 50);
    UndoStep(UndoAction::Forward);
    EXPECT_EQ(DisplayRows(), LayerRows());
    EXPECT_EQ(ActiveSlot().maxLayerPercent(), 0);
}

TEST(Layers, AnImageKeepsTheCountOfItsColorsUntilItsDepthChanges) {
    Dib dib = DibOf(8, {{1, 2}});
    dib.header.biClrUsed = 100;
    ASSERT_TRUE(FillFreeSlot({Picture::From(std::move(dib)), 8, "C:\\picture.bmp", SlotKind::Bmp, true}));
    const auto count = [] { return static_cast<int>(ActiveSlot().MainLayer().layerHeader().biClrUsed); };
    EXPECT_EQ(count(), 100);
    ASSERT_TRUE(RebuildLayers([](Layer& layer, int) { return layer.picture.Clone(); }));
    EXPECT_EQ(count(), 100);
    std::vector<Picture> fewer;
    fewer.push_back(ActiveSlot().MainLayer().picture.Clone());
    ASSERT_TRUE(ReplaceLayers(std::move(fewer), 4));
    EXPECT_EQ(count(), 16);
}

TEST(Layers, AnInsertedImageSitsTopLeftAndTheRestIsMasked) {
    OpenImage(RandomDib({2, 2}, 24));
    newLayerColor = RGB(0, 0, 9);
    const Dib image = DibOf(24, {{1, 2, 3}});
    ASSERT_TRUE(AddLayer(NewLayer::Inserted, &image));
    ActiveSlot().activeLayer = 1;
    EXPECT_EQ(LayerRows(), (Rows{{1, 2}, {9, 9}}));
    EXPECT_EQ(MaskRows(), (Rows{{0, 0}, {1, 1}}));
}

TEST(Layers, DeletingOneKeepsEveryStepRestorable) {
    OpenImage(DibOf(24, {{0}}));
    for (int blue : {1, 2, 3}) {
        newLayerColor = RGB(0, 0, blue);
        ASSERT_TRUE(AddLayer(NewLayer::Blank));
        // Index, pixel and percentage of a layer are the same number, so stack can tell whether
        // they stay together.
        ActiveSlot().layers[blue].layerPercent = blue;
    }
    const auto stack = [] {
        std::vector<int> colors;
        for (Layer& layer : ActiveSlot().Layers()) {
            colors.push_back(RowsOf(layer.layerBits())[0][0]);
            EXPECT_EQ(layer.layerPercent, colors.back());
        }
        return colors;
    };

    DeleteLayer(2);
    Rows history{stack()};
    while (UndoStep(UndoAction::Back) != UndoResult::Failed)
        history.push_back(stack());
    // Deleting takes the layer out of every recorded step and adds none: what was {0, 1, 2} now
    // reads {0, 1}, the same as the step before it.
    EXPECT_EQ(history, (Rows{{0, 1, 3}, {0, 1}, {0, 1}, {0}}));
    while (UndoStep(UndoAction::Forward) != UndoResult::Failed) {
    }
    EXPECT_EQ(stack(), history.front());
}
