/*
 * Checks how long the undo history gets, what a step restores and when one is added. RecordUndo is
 * called after a change, and EnsureCurrentStep adds a step only if something has changed since the
 * last one. Edit and WalkBack use an image of one pixel whose value identifies the step; WalkBack
 * leaves the slot at its first step.
 */
#include "app/shell/document/undo.h"

#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "tests/app/open_image.h"

namespace {

void Edit(uint8_t value) {
    FillBytes(ActiveLayer().layerBits(), value);
    ASSERT_TRUE(RecordUndo(UndoOp::Edit));
}

// The one pixel of each step, from the current one back to the first.
std::vector<int> WalkBack() {
    std::vector<int> values{LayerRows()[0][0]};
    while (UndoStep(UndoAction::Back) != UndoResult::Failed)
        values.push_back(DisplayRows()[0][0]);
    return values;
}

}  // namespace

TEST(Undo, AFullHistoryStartsOverAndAnEditCutsOffTheRest) {
    undoPages = 3;
    OpenImage(DibOf(8, {{0}}));
    for (uint8_t value : {1, 2, 3})
        Edit(value);
    EXPECT_EQ(WalkBack(), (std::vector{3, 2, 1, 0}));

    UndoStep(UndoAction::Forward);
    Edit(4);
    EXPECT_FALSE(CanUndoForward());
    Edit(5);
    // Edit 4 has cut off steps 2 and 3, leaving 0, 1 and 4, and 5 has filled the history. 6 no
    // longer fits, so the history starts over with 5 as its first step.
    Edit(6);
    EXPECT_EQ(WalkBack(), (std::vector{6, 5}));
}

TEST(Undo, RestoresSizeDepthAndLayersAndMarksTheImageModified) {
    const Dib start = RandomDib({3, 2}, 4);
    OpenImage(start.Clone());
    std::vector<Picture> larger;
    larger.push_back(Picture::From(RandomDib({5, 7}, 24)));
    larger.push_back(Picture::From(RandomDib({5, 7}, 24, 2)));
    ASSERT_TRUE(ReplaceLayers(std::move(larger), 24));
    RecordUndo(UndoOp::Resize);
    // The step before has a single layer, so going back must also bring activeLayer into range for
    // the ActiveLayer() call below.
    ActiveSlot().activeLayer = 1;
    ActiveSlot().slotModified = false;
    EXPECT_TRUE(MarkIsCurrentStep());

    EXPECT_EQ(UndoStep(UndoAction::Back), UndoResult::NewSize);
    EXPECT_TRUE(ActiveSlot().slotModified);
    EXPECT_EQ(ActiveSlot().slotBpp, 4);
    EXPECT_TRUE(PixelsMatch(ShownColors(ActiveLayer().picture.dib).Pixels(), ShownColors(start).Pixels()));

    UndoStep(UndoAction::Forward);
    ASSERT_EQ(ActiveSlot().layerCount, 2);
    EXPECT_TRUE(PixelsMatch(ActiveSlot().layers[1].layerBits(), RandomDib({5, 7}, 24, 2).Pixels()));
}

TEST(Undo, AnUnrecordedChangeGetsItsStepBeforeAnEffect) {
    OpenImage(DibOf(8, {{0}}));
    ASSERT_TRUE(EnsureCurrentStep());
    EXPECT_FALSE(CanUndoBack());

    // Changes the palette without recording it. The next call has to add the step: the current
    // snapshot gets the 9 and the marked one keeps the 0.
    ActiveSlot().Colors()[0].rgbRed = 9;
    ASSERT_TRUE(EnsureCurrentStep());
    EXPECT_EQ(CurrentSnapshot(0).dib.header.colors[0].rgbRed, 9);
    EXPECT_EQ(MarkedSnapshot()->dib.header.colors[0].rgbRed, 0);
    EXPECT_EQ(UndoStep(UndoAction::Back), UndoResult::NewColors);
}

TEST(Slots, StartAfreshWhenUsedAgain) {
    OpenImage(RandomDib({2, 2}, 24));
    AddLayer(NewLayer::Duplicate);
    ActiveSlot().transparentEnabled = true;
    // A percentage left over from here would tint the main layer of the next image, and its 7
    // would not show as 7.
    ActiveSlot().MainLayer().layerPercent = 50;
    FreeSlotHistory(0);

    OpenImage(DibOf(24, {{7}}));
    EXPECT_EQ(activeSlot, 0);
    EXPECT_EQ(DisplayRows(), (Rows{{7}}));
    EXPECT_FALSE(ActiveSlot().transparentEnabled || ActiveSlot().slotModified || CanUndoBack());
}
