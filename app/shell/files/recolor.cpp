/*
 * Compares a bitmap with the active image's main layer, or puts it in that layer's place. The
 * replacement secures the undo history first, then the depth, and only then writes pixels and
 * colours, so that each failure comes before the first write.
 */
#include "app/shell/files/recolor.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"

namespace {

// Only palette images change their depth here, and they have a single layer.
bool SetDepth(Slot& slot, int depth) {
    if (depth == slot.slotBpp)
        return true;
    std::vector<Picture> layers;
    layers.push_back(slot.MainLayer().picture.Clone());
    return ReplaceLayers(std::move(layers), depth);
}

}  // namespace

bool MainLayerHolds(const Dib& dib, int depth) {
    Slot& slot = ActiveSlot();
    if (depth != slot.slotBpp || !SamePixels(dib.Pixels(), slot.MainLayer().layerBits()))
        return false;
    const auto color = [](RGBQUAD entry) { return ToBgr(entry); };
    // Palettes must agree in length as well as in colour. A 24-bit image has no table to compare,
    // so equal pixels are enough.
    return slot.IsTrueColor() || std::ranges::equal(dib.header.UsedColors(), slot.Colors(), {}, color, color);
}

bool RecolorMainLayer(const Dib& dib, int depth, UndoOp op) {
    Slot& slot = ActiveSlot();
    if (!EnsureCurrentStep())
        return false;
    if (!SetDepth(slot, depth)) {
        ReportOutOfMemory();
        return false;
    }

    // The layer is looked up only after SetDepth, because ReplaceLayers may have put a new one
    // there.
    Layer& main = slot.MainLayer();
    CopyPixels(dib.Pixels(), main.layerBits());
    std::ranges::copy(dib.header.colors, main.layerHeader().colors);
    main.layerHeader().biClrUsed = slot.IsTrueColor() ? ColorCount(depth) : dib.header.biClrUsed;
    // The step is recorded once pixels and table are both in place, and the palette displays are
    // refreshed from the new table after that.
    RecordUndo(op);
    PaletteFromColorTable();
    RefreshPaletteBar();
    ShowEdit();
    return true;
}
