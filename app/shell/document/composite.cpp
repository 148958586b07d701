/*
 * Refreshes what is shown of the active image: pixels go through BlendActiveImage into the display
 * buffer, and colours through the main layer's table into the display palette. ShowEdit and
 * ShowNewLayout composite before they notify the windows, so that a repaint finds the new pixels.
 * CompositeLayers does nothing without an image, but CompositeArea and the palette functions need
 * one.
 */
#include "app/shell/document/composite.h"

#include "app/shell/document/notify.h"
#include "common/pixels/color_pixels.h"
#include "common/win/palettes.h"

void BlendActiveImage(Rect area, MaskedPixels masked, PixelView target) {
    Slot& slot = ActiveSlot();
    std::vector<BlendSource> sources;
    // The layer itself is the third member, from which only its LayerLook part is copied.
    for (Layer& layer : slot.Layers())
        sources.push_back({layer.layerBits().TopDown().Part(area), layer.layerMask().TopDown().Part(area), layer});
    BlendLayers(sources, masked, slot.HighestIndex(), target.TopDown().Part(area));
}

void CompositeLayers() {
    if (HasImage())
        CompositeArea(Rect::Of(ActiveSlot().slotSize()));
}

void CompositeArea(Rect area) {
    Slot& slot = ActiveSlot();
    area = Intersection(area, Rect::Of(slot.slotSize()));
    if (area.Empty())
        return;
    CoverUsedIndexes(area);
    BlendActiveImage(area, slot.showMask ? MaskedPixels::Marked : MaskedPixels::Unmarked, slot.Display());
}

void CoverUsedIndexes(Rect area) {
    Slot& slot = ActiveSlot();
    DWORD& count = slot.MainLayer().layerHeader().biClrUsed;
    area = Intersection(area, Rect::Of(slot.slotSize()));
    if (slot.IsTrueColor() || count >= static_cast<DWORD>(ColorCount(slot.slotBpp)) || area.Empty())
        return;
    // The count is one more than the highest index: with 4 colours counted, a pixel of index 9
    // raises it to 10. It is never lowered here.
    count = std::max<DWORD>(count, HighestIndex(slot.MainLayer().layerBits().TopDown().Part(area)) + 1);
}

void ShowEdit() {
    CompositeLayers();
    PaintLayerThumb();
    RepaintImage(activeSlot);
}

void ShowNewLayout() {
    CompositeLayers();
    PaintLayerThumb();
    RelayoutImage(activeSlot);
}

void RebuildDisplayPalette(PaletteMode mode) {
    Slot& slot = ActiveSlot();
    if (slot.IsTrueColor()) {
        const Dib& main = slot.MainLayer().picture.dib;
        // The chosen colours go into the table first, because the display palette is made from the
        // table below.
        const GdiObject<HPALETTE> chosen(CreateBIPalette(&main.header, main.bits.data(), mode));
        std::ranges::copy(PaletteColors(chosen.get()), slot.Colors().begin());
    }
    PaletteFromColorTable();
}

void PaletteFromColorTable() {
    ActiveSlot().layerPalette = MakePalette(ActiveSlot().Colors());
}
