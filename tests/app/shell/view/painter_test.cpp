#include "app/shell/view/painter.h"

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

}  // namespace
