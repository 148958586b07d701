/*
 * Expresses each change of shape as a function that makes one layer's new picture, and leaves it
 * to RebuildLayers to run it over the layers and to report success.
 */
#include "app/imageops/geometry/reshape.h"

#include "app/imageops/geometry/resize.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"

namespace {

// The picture keeps its top-left corner.
Picture RefitLayer(Picture picture, const LayerLook& look, Size size) {
    // An empty picture means that memory was short and is passed on as it is.
    if (!picture || picture.Extent() == size)
        return picture;
    return PlaceOnCanvas(picture, size, {}, look.layerBackColor, look.maskMode != MaskMode::Inverted);
}

}  // namespace

bool TransformLayers(Transform transform, bool allLayers) {
    Size size;
    return RebuildLayers([&](Layer& layer, int index) {
        // Layers that aren't transformed are cloned, because a new picture is due for each.
        Picture picture = allLayers || index == ActiveSlot().activeLayer
                              ? TransformPicture(layer.picture, transform, statusProgress)
                              : layer.picture.Clone();
        // The main layer has to come first: its new size is what the upper layers are fitted to.
        if (index == 0)
            size = picture.Extent();
        return RefitLayer(std::move(picture), layer, size);
    });
}

bool ResizeImageLayers(Size size) {
    return RebuildLayers([=](Layer& layer, int) { return ResizePicture(layer.picture, size, statusProgress); });
}

bool ExpandImageCanvas(Size canvas, Point place) {
    return RebuildLayers([=](Layer& layer, int index) {
        return PlaceOnCanvas(layer.picture, canvas, place, ActiveSlot().RolePixel(brushRole), index > 0);
    });
}
