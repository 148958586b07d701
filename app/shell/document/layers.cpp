/*
 * Replaces the pictures of the active image's layers and keeps the rest of the slot in step with
 * them. RebuildLayers makes one picture from each layer and hands them to ReplaceLayers, which
 * gets its memory before it changes the slot. The other functions set a layer's look or turn its
 * mask over around a paint.
 */
#include "app/shell/document/layers.h"

#include "app/shell/document/composite.h"
#include "common/pixels/mask_runs.h"
#include "common/pixels/nearest_color.h"

namespace {

// Until the window is laid out again, a paint must not look beyond an image that has shrunk.
void KeepViewInside(Viewport& view, Size size) {
    Rect& part = view.viewScroll;
    // Sizes are cut before positions, so that the subtractions below cannot go negative. In an
    // image now 300 wide, a part 200 wide at 250 moves to 100.
    part.width = std::min(part.width, size.width);
    part.height = std::min(part.height, size.height);
    part.x = std::min(part.x, size.width - part.width);
    part.y = std::min(part.y, size.height - part.height);
}

void InvertUpperMask() {
    if (ActiveSlot().activeLayer > 0)
        InvertMask(ActiveLayer().layerMask());
}

}  // namespace

bool ReplaceLayers(std::vector<Picture> pictures, int depth) {
    // There must be at least one picture, since the first one gives the buffer size below.
    if (!std::ranges::all_of(pictures, &Picture::operator bool))
        return false;

    Slot& slot = ActiveSlot();
    if (const size_t bytes = pictures.front().dib.bits.size(); bytes != slot.displayBuffer.size()) {
        // The composite below fills it.
        PageBuffer display = PageBuffer::ForOverwrite(bytes);
        if (!display)
            return false;
        slot.displayBuffer = std::move(display);
    }

    // Worked out before the old depth and layer count are overwritten. A slot that was free has no
    // old depth to differ from.
    const bool newDepth = slot.InUse() && depth != slot.slotBpp;
    slot.slotBpp = depth;
    slot.layerCount = static_cast<int>(pictures.size());
    slot.activeLayer = slot.activeLayer < slot.layerCount ? slot.activeLayer : 0;
    // The list never shrinks. With 3 layers and 1 picture, the last two get empty pictures and
    // keep their look.
    slot.layers.resize(std::max(slot.layers.size(), pictures.size()));
    pictures.resize(slot.layers.size());
    for (size_t i = 0; i < pictures.size(); ++i)
        slot.layers[i].picture = std::move(pictures[i]);

    // A new depth uses all the colours that it can index. Otherwise the count stays as it came, such as a file's own.
    DWORD& colorCount = slot.MainLayer().layerHeader().biClrUsed;
    if (newDepth || colorCount == 0 || colorCount > static_cast<DWORD>(ColorCount(depth)))
        colorCount = ColorCount(depth);
    // Going from 8 to 4 bits, an index of 200 becomes 15.
    for (uint8_t& index : slot.slotColorIndex)
        index = std::min(index, slot.HighestIndex());
    KeepViewInside(slot.view, slot.slotSize());
    CompositeLayers();
    return true;
}

bool RebuildLayers(const std::function<Picture(Layer&, int)>& rebuild) {
    Slot& slot = ActiveSlot();
    std::vector<Picture> pictures;
    for (int i = 0; i < slot.layerCount; ++i)
        if (!pictures.emplace_back(rebuild(slot.layers[i], i)))
            return false;
    return ReplaceLayers(std::move(pictures), slot.slotBpp);
}

void InitMainLayerLook() {
    Slot& slot = ActiveSlot();
    const Bgr back = ToBgr(newLayerColor);
    // Members not named here take their defaults, so the percent is 0 and the mask mode Inverted.
    // The layer's picture is not touched.
    static_cast<LayerLook&>(slot.MainLayer()) = {
        .layerBackColor = slot.IsTrueColor() ? back : Gray(NearestIndex(slot.Colors(), back)),
        .maskColor = ToBgr(maskDialogColor),
    };
}

void ApplyLayerBackground() {
    Layer& layer = ActiveLayer();
    layer.layerBackColor = ToBgr(newLayerColor);
    if (ActiveSlot().activeLayer == 0)
        return;
    for (int y = 0; y < layer.layerBits().height; ++y)
        for (Span run : MaskedRuns(layer.layerMask().Row(y)))
            FillPixels(layer.layerBits().Part({run.begin, y, run.Length(), 1}), layer.layerBackColor);
}

RevealingPaint::RevealingPaint() {
    InvertUpperMask();
}

// A masked pixel goes from 1 to 0 on entry, to 1 when painted and to 0 here, so it shows; an
// unpainted one returns to 1. The active layer must still be the one of the constructor.
RevealingPaint::~RevealingPaint() {
    InvertUpperMask();
}
