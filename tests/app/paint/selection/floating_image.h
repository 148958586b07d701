// Small images to lift selections from, and what has become of the selection.
#pragma once

#include "app/paint/selection/floating.h"
#include "tests/app/open_image.h"

constexpr int brush = 9;

// The image is in view as a whole, and both its brush colour and its brush index are `brush`.
inline void OpenForSelecting(Dib dib) {
    OpenImage(std::move(dib));
    Slot& slot = ActiveSlot();
    slot.view.viewRect = Rect::Of(slot.slotSize());
    slot.slotColorRgb[brushRole] = RGB(0, 0, brush);
    slot.slotColorIndex[brushRole] = brush;
}

inline void SetLayerMask(int layer, const Rows& rows) {
    CopyPixels(DibOf(8, rows).Pixels(), ActiveSlot().layers[layer].layerMask());
}

inline Rows FloatRows() {
    return RowsOf(floatPicture.Pixels());
}
inline Rows FloatMaskRows() {
    return RowsOf(floatPicture.Mask());
}
