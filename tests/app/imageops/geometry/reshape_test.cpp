/*
 * Checks that operations which reshape an image leave its layers with one common size.
 * OpenTwoLayers fills the global active slot, an operation changes it there, and PixelsOf and
 * MaskOf read the layers back. The last test follows a floating selection through a flip and two
 * deformations.
 */
#include "app/imageops/geometry/reshape.h"

#include "app/imageops/geometry/geometry_commands.h"
#include "app/paint/selection/deformation.h"
#include "app/paint/selection/transforms.h"
#include "app/resources/commands.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "tests/app/paint/selection/floating_image.h"
#include "tests/support/page_shortage.h"

namespace {

const Rows start{{1, 2, 3}, {4, 5, 6}};

void OpenTwoLayers() {
    OpenForSelecting(DibOf(24, start));
    ASSERT_TRUE(AddLayer(NewLayer::Duplicate));
    ActiveSlot().layers[1].layerBackColor = {7, 0, 0};
}

Rows PixelsOf(int layer) {
    return RowsOf(ActiveSlot().layers[layer].layerBits());
}
Rows MaskOf(int layer) {
    return RowsOf(ActiveSlot().layers[layer].layerMask());
}

TEST(Reshape, TurningOneLayerRefitsTheUpperOnes) {
    OpenTwoLayers();
    ActiveSlot().layers[1].maskMode = MaskMode::Colored;
    ASSERT_TRUE(TransformLayers(Transform::QuarterTurn, false));
    EXPECT_EQ(PixelsOf(0), (Rows{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(PixelsOf(1), (Rows{{1, 2}, {4, 5}, {7, 7}}));
    EXPECT_EQ(MaskOf(1), (Rows{{0, 0}, {0, 0}, {1, 1}}));

    ActiveSlot().activeLayer = 1;
    // Turning {1, 2}, {4, 5}, {7, 7} gives {2, 5, 7}, {1, 4, 7}, which is cut to the bottom
    // layer's width of 2 and filled up with a row of the back colour 7.
    ASSERT_TRUE(TransformLayers(Transform::QuarterTurn, false));
    EXPECT_EQ(PixelsOf(0), (Rows{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(PixelsOf(1), (Rows{{2, 5}, {1, 4}, {7, 7}}));
}

TEST(Reshape, ResizeAndCanvasTakeEveryLayerWithItsMask) {
    OpenTwoLayers();
    SetLayerMask(0, {{0, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(ResizeImageLayers({6, 1}));
    EXPECT_EQ(PixelsOf(1), (Rows{{4, 4, 5, 5, 6, 6}}));
    EXPECT_EQ(MaskOf(0), (Rows{{0, 0, 1, 1, 0, 0}}));

    // Everything moves right and down by 1, and what passes column 3 is cut off. The new area is
    // unmasked in the bottom layer but masked in the upper one.
    ASSERT_TRUE(ExpandImageCanvas({4, 2}, {1, 1}));
    EXPECT_EQ(PixelsOf(0), (Rows{{brush, brush, brush, brush}, {brush, 4, 4, 5}}));
    EXPECT_EQ(MaskOf(0), (Rows{{0, 0, 0, 0}, {0, 0, 0, 1}}));
    EXPECT_EQ(MaskOf(1), (Rows{{1, 1, 1, 1}, {1, 0, 0, 0}}));
}

TEST(Reshape, DeformedLayersStartFromTheirStepAndEndWithOneSize) {
    OpenTwoLayers();
    // The rotation replaces the skew instead of adding to it: the result is the starting picture
    // turned by 90 degrees.
    ASSERT_TRUE(DeformSelection(Deformation::SkewY, 300) && DeformSelection(Deformation::Rotate, 90));
    EXPECT_EQ(PixelsOf(0), (Rows{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(PixelsOf(1), (Rows{{1, 2}, {4, 5}, {0, 0}}));

    const ScopedValue all(deformAllLayers, true);
    ASSERT_TRUE(DeformSelection(Deformation::PerspectiveY, -360));
    EXPECT_EQ(PixelsOf(1), (Rows{{0x090909, 1, 0x090909}, {0x090909, 4, 0x090909}}));
}

TEST(Reshape, EveryLayerStaysAsItWasWhenMemoryRunsOut) {
    const std::function<bool()> operations[] = {
        [] { return TransformLayers(Transform::QuarterTurn, false); },
        [] {
            return ResizeImageLayers({5, 5});
        },
        [] {
            return ExpandImageCanvas({5, 5}, {});
        },
        [] { return DeformSelection(Deformation::SkewX, 360); },
    };
    for (const std::function<bool()>& operation : operations) {
        OpenTwoLayers();
        // The shortage is a temporary that lasts until the condition has been evaluated, so it
        // covers the operation but not the checks in the body. Each failure grants one more, until
        // the operation succeeds.
        for (int granted = 0; (PageShortage(nullptr, granted), !operation()); ++granted) {
            ASSERT_EQ(PixelsOf(0), start);
            ASSERT_EQ(PixelsOf(1), start);
        }
        EXPECT_NE(PixelsOf(1), start);
    }
}

TEST(Reshape, AFlippedSelectionKeepsItsFadeAndStaysFlippedWhenDeformed) {
    OpenForSelecting(DibOf(24, Rows(4, std::vector(4, 0))));
    ASSERT_TRUE(StartSelectionEdit(Picture::From(DibOf(24, {{50, 100}})), {}));
    // 51 of 255 takes away a fifth, so 50 and 100 show as 40 and 80 over black.
    FadeSelection(51);
    CmdFlipRotate(nullptr, IDM_MIRROR, 0, nullptr);
    EXPECT_EQ(FloatRows(), (Rows{{80, 40}}));

    ASSERT_TRUE(DeformSelection(Deformation::SkewY, 360));
    // The unfaded 100 and 50 return, still mirrored. The cylinder then starts from them too, not
    // from the skewed shape.
    EXPECT_EQ(FloatRows(), (Rows{{0, 0}, {0, 50}, {100, 0}}));
    EXPECT_EQ(FloatMaskRows(), (Rows{{1, 1}, {1, 0}, {0, 1}}));
    ASSERT_TRUE(DeformSelection(Deformation::CylinderX, 360));
    EXPECT_EQ(FloatRows(), (Rows{{100, 50}}));
}

}  // namespace
