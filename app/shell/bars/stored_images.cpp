/*
 * Moves pixels between the ImageBar's stored images and the floating selection. Both directions go
 * through StoreBarImage, which leaves the entry as it was when memory runs out.
 */
#include "app/shell/bars/stored_images.h"

#include "app/paint/selection/conversion.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/shell/document/notify.h"

namespace {

// An empty bitmap stands for lack of memory.
bool StoreBarImage(int entry, Dib dib) {
    if (!dib) {
        ReportOutOfMemory();
        return false;
    }
    barImages[entry].dib = std::move(dib);
    return true;
}

}  // namespace

void PasteBarImage(int entry) {
    barImageIndex = entry;
    // A failed conversion floats nothing, though barImageIndex has already moved.
    if (StoreBarImage(entry, ConvertForImage(barImages[entry].dib, ActiveSlot())))
        FloatBitmap(barImages[entry].dib, {});
}

void SaveSelectionAsBarImage(int entry) {
    StoreBarImage(entry, floatPicture.dib.Clone());
}
