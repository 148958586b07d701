#include "app/shell/view/painter.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/undo.h"
#include "app/shell/files/recolor.h"
#include "app/shell/view/view_options.h"
#include "common/pixels/view_geometry.h"
#include "tests/app/open_image.h"

namespace {

// What a window of 90 x 70 shows after one area of it has been painted over what it showed before.
Dib Painted(Rect area, const Dib& before = Dib::Allocate(90, 70, 24)) {
    void* bits = nullptr;
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, before.header.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    const PixelView surface = before.header.View(static_cast<uint8_t*>(bits));
    CopyPixels(before.Pixels(), surface);
    PaintViewPixels(BitmapDC(bitmap.get()), ActiveSlot(), area);
    GdiFlush();
    Dib after = before.Clone();
    CopyPixels(surface, after.Pixels());
    return after;
}

// Sides that no reduction divides, so that the reduced views step unevenly.
TEST(ViewPainter, RepaintingAChangedAreaGivesWhatAFullRepaintWould) {
    constexpr Rect window{0, 0, 90, 70};
    OpenImage(RandomDib({347, 263}, 24));
    Slot& slot = ActiveSlot();
    gridSettings.gridSpacingX = 7;
    gridSettings.gridMode = GridMode::Both;
    for (int zoom = smallestZoom; zoom <= largestZoom; ++zoom) {
        gridShown = zoom % 2;
        slot.view = FitViewport(slot.slotSize(), zoom, window, {23, 11});
        const Rect visible = slot.view.viewScroll;
        for (int i = 0; i < 16; ++i) {
            const Dib before = Painted(window);
            const Rect changed = Intersection(
                {visible.x + visible.width * i / 16, visible.y + visible.height * i / 16, 3 + i, 19 - i}, visible);
            FillPixels(slot.Display().TopDown().Part(changed), Gray(static_cast<uint8_t>(zoom * 16 + i)));
            ASSERT_TRUE(
                PixelsMatch(Painted(WindowAreaOf(slot.view, changed), before).Pixels(), Painted(window).Pixels()))
                << "zoom " << zoom << ", " << changed;
        }
    }
}

TEST(ViewPainter, StaysInsideAnImageThatHasShrunkSinceItsLayout) {
    OpenImage(DibOf(24, {{0x112233, 0x445566}}));
    ActiveSlot().view.viewRect = {0, 0, 90, 70};
    const Dib shown = Painted({0, 0, 90, 70});
    EXPECT_EQ(RowsOf(shown.Pixels().TopDown().Part({0, 0, 3, 2}).TopDown()),
              (Rows{{0x112233, 0x445566, 0}, {0, 0, 0}}));
}

// The table of a BMP file may be shorter than its depth. Whatever the count says, each index shows its own entry, and
// a step that draws past the table counts the entries that it uses.
TEST(ViewPainter, ShowsEachIndexInItsOwnColourWhateverTheCountOfTheTable) {
    Dib dib = DibOf(8, {{0, 1, 2}});
    dib.header.biClrUsed = 3;
    for (auto [index, gray] : {std::pair(0, 0x10), {1, 0x20}, {2, 0x30}, {200, 0x99}})
        dib.header.colors[index] = ToQuad(Gray(static_cast<uint8_t>(gray)));
    ASSERT_TRUE(FillFreeSlot({Picture::From(dib.Clone()), 8, "C:\\picture.bmp", SlotKind::Bmp, true}));
    ActiveSlot().view.viewRect = {0, 0, 90, 70};
    const auto shown = [] { return RowsOf(Painted({0, 0, 3, 1}).Pixels().TopDown().Part({0, 0, 3, 1}).TopDown()); };
    const auto count = [] { return ActiveSlot().MainLayer().layerHeader().biClrUsed; };
    EXPECT_EQ(shown(), (Rows{{0x101010, 0x202020, 0x303030}}));

    // A palette of all 256 entries, as Load Palette gives one.
    Dib recolored = dib.Clone();
    recolored.header.biClrUsed = 256;
    CopyPixels(DibOf(8, {{200, 1, 2}}).Pixels(), recolored.Pixels());
    ASSERT_TRUE(RecolorMainLayer(recolored, 8, UndoOp::LoadPalette));
    EXPECT_EQ(count(), 256u);
    EXPECT_EQ(shown(), (Rows{{0x999999, 0x202020, 0x303030}}));
    ASSERT_NE(UndoStep(UndoAction::Back), UndoResult::Failed);
    EXPECT_EQ(count(), 3u);

    // Drawn in a later entry, the table grows to hold it, in the image and in its step.
    FillPixels(ActiveLayer().layerBits().Part({1, 0, 1, 1}), Gray(200));
    ASSERT_TRUE(RecordUndo(UndoOp::Stroke));
    EXPECT_EQ(count(), 201u);
    EXPECT_EQ(CurrentSnapshot(0).dib.header.biClrUsed, 201u);
    CompositeLayers();
    EXPECT_EQ(shown(), (Rows{{0x101010, 0x999999, 0x303030}}));
    ActiveSlot().MainLayer().layerHeader().biClrUsed = 1;
    EXPECT_EQ(shown(), (Rows{{0x101010, 0x999999, 0x303030}})) << "the view shows more than the count";
}

}  // namespace
