/*
 * Changes the image's depth by converting a copy of the main layer and putting it in place of all
 * layers. True colour is first reduced to a table of popular colours, and ReduceColors then takes
 * it on to 4 or 1 bit where asked.
 */
#include "app/imageops/palette/image_depth.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "common/pixels/depth.h"
#include "common/win/header_block.h"

namespace {

// Empty when memory is short.
Dib AtDepth(const Dib& source, int from, int to) {
    if (to == 24)
        return RepackDib(source, 24);

    Dib result = from == 24 ? ReduceToPopularColors(source, statusProgress) : source.Clone();
    // From 8 to 4 this reduces. From 1 to 4 it does not, since the indexes already fit.
    if (result && to < std::min(from, 8) && !ReduceColors(result, to))
        return {};
    return result;
}

}  // namespace

bool ReduceColors(Dib& dib, int depth) {
    const auto [begin, step, end] = statusProgress;
    const HeaderBlock header(dib.header);
    const GdiObject<HPALETTE> palette(
        depth == 4 ? changeBPP84(header, dib.bits.data(), lockHighColors, nearestRgbValue, begin, step, end)
                   : changeBPP81(header, dib.bits.data(), nearestRgbValue, begin, step, end));
    return palette != nullptr;
}

bool ConvertImageDepth(int depth) {
    Slot& slot = ActiveSlot();
    const Picture& main = slot.MainLayer().picture;
    std::vector<Picture> layers;
    Picture& converted = layers.emplace_back(Picture::From(AtDepth(main.dib, slot.slotBpp, depth)));
    if (!converted)
        return false;
    // Whatever table the image had, it now has all that its depth can index.
    converted.dib.header.biClrUsed = ColorCount(depth);
    // `main` refers into the slot, so its mask must be copied before ReplaceLayers changes the
    // layers.
    CopyPixels(main.Mask(), converted.Mask());
    if (!ReplaceLayers(std::move(layers), depth))
        return false;

    RebuildDisplayPalette();
    if (slot.IsTrueColor())
        InitMainLayerLook();
    return true;
}
