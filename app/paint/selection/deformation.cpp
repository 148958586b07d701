/*
 * Applies a deformation to the floating selection or to the layers, reading each time from a
 * source it leaves as it was, so that a second angle replaces the first result.
 */
#include "app/paint/selection/deformation.h"

#include "app/paint/selection/floating.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

// The main layer decides the size. The others keep their top-left corner, and are cut or filled up with black.
bool DeformLayers(Deformation kind, int angle) {
    const Slot& slot = ActiveSlot();
    Size size;
    return RebuildLayers([&](Layer&, int index) {
        const Picture& source = CurrentSnapshot(index);
        // With deformAllLayers off and layer 2 active, the main layer is only cloned. The size
        // then stays as it was, and a rotated layer 2 is cut or filled up to fit it.
        Picture picture = deformAllLayers || index == slot.activeLayer
                              ? DeformPixels(source, MaskKind::Layer, kind, angle, slot.slotColorIndex[brushRole])
                              : source.Clone();
        if (index == 0)
            size = picture.Extent();
        return !picture || picture.Extent() == size ? std::move(picture) : PlaceOnCanvas(picture, size, {});
    });
}

}  // namespace

bool DeformSelection(Deformation kind, int angle) {
    if (floatActive())
        return ReplaceSelection(DeformPixels(floatOrigPicture, MaskKind::Selection, kind, angle));
    if (!HasImage())
        return false;
    const bool deformed = DeformLayers(kind, angle);
    if (!deformed)
        ReportOutOfMemory();
    return deformed;
}
