/*
 * Fits a bitmap to an image in order: bring it to the image's bytes per pixel, move its indexes to
 * the image's palette, then replace its colour table. ConvertPasted may reduce the number of
 * colours before that.
 */
#include "app/paint/selection/conversion.h"

#include "app/imageops/palette/image_depth.h"
#include "app/shell/document/notify.h"
#include "common/pixels/depth.h"
#include "common/pixels/nearest_color.h"

namespace {

Dib WithDepthOf(const Dib& dib, Slot& image) {
    if (dib.header.biBitCount == image.MainLayer().layerHeader().biBitCount)
        return dib.Clone();
    return image.IsTrueColor() ? RepackDib(dib, 24) : ReduceTo8Bit(dib, image.Colors(), statusProgress);
}

}  // namespace

void RemapPastedPalette(Dib& dib, std::span<const RGBQUAD> palette) {
    IndexMap map = NearestIndexes(dib.header.colors, palette);
    // Keeps an index apart from its duplicates: if entry 5 is black in both tables, it stays 5
    // even when entry 0 is black too.
    for (size_t index = 0; index < palette.size(); ++index)
        if (ToBgr(dib.header.colors[index]) == ToBgr(palette[index]))
            map[index] = static_cast<uint8_t>(index);
    RemapIndexes(dib.Pixels(), dib.Pixels(), map);
}

Dib ConvertForImage(const Dib& dib, Slot& image) {
    Dib result = WithDepthOf(dib, image);
    if (!result)
        return {};
    // Must come before the table is replaced, because it compares the old colours with the new.
    if (!image.IsTrueColor())
        RemapPastedPalette(result, image.Colors());

    // The pixels may take any entry of the image's depth, even past the table that a file gave.
    std::ranges::copy(image.MainLayer().layerHeader().colors, result.header.colors);
    result.header.biClrUsed = ColorCount(image.slotBpp);
    return result;
}

Picture ConvertForImage(const Picture& picture, Slot& image) {
    Picture result = Picture::From(ConvertForImage(picture.dib, image));
    // The mask is not part of the bitmap and has to be carried over separately.
    if (result)
        CopyPixels(picture.Mask(), result.Mask());
    return result;
}

Dib ConvertPasted(Dib dib, int depth, Slot& image) {
    // `depth` is that of the source, since a bitmap of 16 colours also arrives with 8 bits a
    // pixel. Such a one skips the reduction and goes straight to the nearest colours.
    if (depth >= 8 && image.slotBpp < 8) {
        dib = WithDepthOf(dib, image);
        if (!dib || !ReduceColors(dib, image.slotBpp))
            return {};
    }
    return ConvertForImage(dib, image);
}
