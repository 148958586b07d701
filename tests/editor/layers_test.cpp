/*
 * Checks layers and their masks by what the window shows, what the layer list says and what is
 * saved. Tests build stacks with AddColoredLayer or the insert button, change them by command, and
 * compare the window with a picture from Patched. Saved() gives the main layer's own pixels,
 * without the layers above it, so a test can tell a change of the main layer from a change of the
 * mix. Most changes are then taken back with the undo command, which must restore layers, percents
 * and masks together.
 */
#include "app/resources/dialogs/layers.h"

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include "common/win/controls.h"
#include "tests/editor/editor.h"

namespace {

constexpr Size imageSize{96, 64};

// `inside` over the area, and `color` around it.
Dib Patched(Bgr color, Rect area = {}, Bgr inside = {}, Size size = imageSize) {
    // With the default empty area the second fill touches nothing, and the result is one plain
    // colour. The area is counted from the top row, hence TopDown.
    Dib dib = Dib::Allocate(size.width, size.height, 24);
    FillPixels(dib.Pixels(), color);
    FillPixels(dib.Pixels().TopDown().Part(area), inside);
    return dib;
}

class LayersTest : public EditorTest {
protected:
    int ListedLayers() { return TreeView_GetCount(ToolBrushWindow().Control(layerTreeId)); }
    int ShownPercent() { return TrackbarPosition(ToolBrushWindow().window, layerPercentTrackbarId); }

    // A square of 9 pixels in the active layer's mask.
    void MaskAround(Point centre) {
        ChooseTool(cropToolButton);
        ChooseTool(penToolButton);
        PressButton(maskPaintButton);
        ChooseOption(brushStyleListId, 0);
        SetSolidBrush(9);
        // A click with the 9 pixel brush reaches 4 pixels to either side, so a centre of 30, 30
        // masks the square from 26 to 34.
        ClickImage(centre);
    }
};

TEST_F(LayersTest, AreAddedMergedAndDeletedThroughUndoAndRedo) {
    Start();
    // No picture is open yet. Nothing is checked here but that the editor survives these buttons
    // and commands and can still open one below.
    for (int button : {newLayerButtonId, insertLayerButtonId, layerBackButtonId, deleteLayerButtonId})
        ToolBrushWindow().Press(button);
    for (WORD command = IDM_NEW_MASK; command <= IDM_SHOW_MASK; ++command)
        Command(command);

    Open(Patched({200, 0, 0}));
    ToolBrushWindow().Press(deleteLayerButtonId);
    EXPECT_EQ(Answer(), "You can not delete Main Layer");
    AddColoredLayer(0x00C800, 50);
    // Layer colours are written red first, and Bgr blue first. Half of blue 200 and half of green
    // 200 give 100 and 100.
    EXPECT_TRUE(Shows(Patched({100, 100, 0})));
    AddColoredLayer(0xC80000, 25);
    // The new layer adds 25% of red 200, which is 50, and leaves 75% of the 100s below it, which
    // is 75.
    EXPECT_TRUE(Shows(Patched({75, 75, 50})));
    Command(IDM_DUPLICATE_LAYER);
    EXPECT_EQ(ListedLayers(), 4);
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(ListedLayers(), 3);

    ChooseLayer(1);
    EXPECT_EQ(ShownPercent(), 50);
    ToolBrushWindow().Press(deleteLayerButtonId);
    EXPECT_EQ(ShownPercent(), 0);
    // Without the green layer, 75% of blue 200 and 25% of red 200 remain.
    EXPECT_TRUE(Shows(Patched({150, 0, 50})));
    Command(IDM_UNDO_FORWARD);
    EXPECT_EQ(ListedLayers(), 3);

    ChooseLayer(1);
    Command(IDM_MERGE_LAYERS);
    EXPECT_EQ(ShownPercent(), 0);
    EXPECT_TRUE(Shows(Patched({150, 0, 50})));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), Patched({150, 0, 50}).Pixels()));
    Command(IDM_MERGE_LAYERS);
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(Patched({150, 0, 50})));
    // One step back is enough to return the main layer to 200 after two merge commands, so the
    // second merge has left no step of its own.
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), Patched({200, 0, 0}).Pixels()));

    Open(Patched({}), "other.bmp");
    EXPECT_EQ(ListedLayers(), 1);
}

TEST_F(LayersTest, TheListNamesEveryLayerWithItsPercent) {
    Open(Patched({}));
    for (int added = 0; added < 10; ++added)
        Ask(IDM_NEW_LAYER, "New Layer").Close();
    // Layers are chosen by index from 0 but named from 1, so index 2 is L3 and index 9 is L10.
    ChooseLayer(2);
    ToolBrushWindow().Slide(layerPercentTrackbarId, 7);
    ChooseLayer(9);
    ToolBrushWindow().Slide(layerPercentTrackbarId, 40);
    const std::vector<std::string> listed{"L1,    0%", "L2,    0%", "L3,    7%", "L4,    0%", "L5,    0%", "L6,    0%",
                                          "L7,    0%", "L8,    0%", "L9,    0%", "L10,  40%", "L11,  0%"};
    EXPECT_EQ(TreeItemTexts(ToolBrushWindow().Control(layerTreeId)), listed);

    // The list is filled again, from the layers' own percents.
    Command(IDM_DUPLICATE_LAYER);
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(TreeItemTexts(ToolBrushWindow().Control(layerTreeId)), listed);
}

TEST_F(LayersTest, MasksAreMadeChangedInvertedHiddenAndCleared) {
    // The inverse is 255 minus each part of the colour, as in 255 - 10 = 245; a new mask is shown
    // that way until a colour is chosen for it.
    constexpr Bgr color{10, 20, 30}, inverse{245, 235, 225}, blue{255, 0, 0};
    constexpr Rect square{26, 26, 9, 9};
    Open(Patched(color));
    Ask(IDM_NEW_MASK).Close(IDCANCEL);
    MaskAround({30, 30});
    EXPECT_TRUE(Shows(Patched(color, square, inverse)));

    const Dialog dialog = Ask(IDM_CHANGE_MASK, "New Mask");
    // The colour list can be used only once the inverted display has been switched off.
    EXPECT_FALSE(dialog.Enabled(IDC_NEWMASK_COLORS));
    dialog.Press(IDC_NEWMASK_INVERTED);
    dialog.Select(IDC_NEWMASK_COLORS, 4);
    dialog.Close();
    Command(IDM_INVERT_MASK);
    // Inverting swaps the masked square with its surroundings, so blue now lies everywhere but in
    // the square.
    EXPECT_TRUE(Shows(Patched(blue, square, color)));
    Command(IDM_SHOW_MASK);
    EXPECT_TRUE(Shows(Patched(color)));
    Command(IDM_SHOW_MASK);
    Ask(IDM_NEW_MASK).Close();
    EXPECT_TRUE(Shows(Patched(blue)));
    Command(IDM_CLEAR_MASK);
    EXPECT_TRUE(Shows(Patched(color)));
    // The three steps are the clearing, the new mask and the inversion. Hiding and showing the
    // mask took no step.
    for (int step = 0; step < 3; ++step)
        Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(Patched(color, square, blue)));
}

TEST_F(LayersTest, AnInsertedLayerGetsABackgroundWhereItIsMasked) {
    constexpr Bgr red{0, 0, 255}, green{0, 255, 0};
    constexpr Rect inserted{0, 0, 20, 10};
    Open(Patched({}));
    WriteBmp("small.bmp", Patched(red, {}, {}, inserted.Extent()));
    ToolBrushWindow().Press(insertLayerButtonId);
    const Dialog open = NextDialog();
    open.Select(cmb1, 0);
    open.ChooseFile(folder.Path("small.bmp"));
    ChooseLayer(1);
    ToolBrushWindow().Slide(layerPercentTrackbarId, 100);
    ToolBrushWindow().Press(layerBackButtonId);
    AnswerColorBox(0x00FF00);
    // The inserted picture covers only 20 by 10 pixels, and the layer's mask hides the rest. The
    // green background therefore shows only after the mask is cleared.
    EXPECT_TRUE(Shows(Patched({}, inserted, red)));
    Command(IDM_CLEAR_MASK);
    EXPECT_TRUE(Shows(Patched(green, inserted, red)));
}

TEST_F(LayersTest, AFloatingSelectionMovesOnToTheChosenLayer) {
    constexpr Bgr red{0, 0, 255};
    Open(Patched({}));
    AddColoredLayer(0xFF0000, 0);
    ChooseTool(selectionToolButton);
    DragImage({{10, 10}, {30, 20}});
    ChooseLayer(0);
    // The drag moves the selection by 40, 30, from 10, 10 to 50, 40. The layer it came from is at
    // 0 percent, yet the pixels arrive in full red.
    DragImage({{20, 15}, {60, 45}});
    Command(IDM_DUPLICATE_LAYER);
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), Patched({}, {50, 40, 20, 10}, red).Pixels()));
}

TEST_F(LayersTest, ACropTakesEveryLayerAndMask) {
    constexpr Bgr green{0, 255, 0};
    constexpr Rect area{20, 10, 60, 40}, mainMask{26, 16, 9, 9}, upperMask{56, 36, 9, 9};
    const Dib start = RandomDib(imageSize, 24);
    Open(start);
    MaskAround({30, 20});
    Command(IDM_SHOW_MASK);
    AddColoredLayer(0x00FF00, 100);
    MaskAround({60, 40});
    Dib whole = Patched(green);
    // Both masked squares let the opened picture through the opaque green layer, the one masked on
    // the main layer as well as the one on the upper.
    for (Rect masked : {mainMask, upperMask})
        CopyPixels(start.Pixels().TopDown().Part(masked), whole.Pixels().TopDown().Part(masked));

    ChooseTool(cropToolButton);
    DragImage({area.Origin(), {area.Right(), area.Bottom()}});
    ToolBrushWindow().Press(cropButtonId);
    ASSERT_EQ(ImageSize(), area.Extent());
    Dib cropped = Patched({}, {}, {}, area.Extent());
    // The squares move with the crop: the main one goes from 26, 16 to 6, 6 and the upper one from
    // 56, 36 to 36, 26.
    CopyPixels(whole.Pixels().TopDown().Part(area), cropped.Pixels().TopDown());
    EXPECT_TRUE(Shows(cropped));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels().TopDown(), start.Pixels().TopDown().Part(area)));
    Command(IDM_UNDO_BACK);
    EXPECT_TRUE(Shows(whole));
}

}  // namespace
