/*
 * Tests the editor's images for the sizes, index ranges and window states that must agree.
 * CheckImages pairs each slot in use with the undo record of the same index and then looks at the
 * floating selection, while CheckEditorAtRest compares slots with their windows and the display
 * with a fresh blend. An ASSERT leaves only the helper it stands in, so the callers go on and one
 * call can report several failures.
 */
#include "tests/stress/invariants.h"

#include <gtest/gtest.h>

#include "app/paint/selection/floating.h"
#include "app/paint/tools/tool_input.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/frame.h"
#include "tests/support/pictures.h"

namespace {

void CheckPicture(const char* what, const Picture& picture, Size size, int depth) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture.Extent(), size);
    // Depths below 8 are held with a byte for each pixel: a 1-bit or 4-bit image has a bit count
    // of 8 here, a 24-bit one keeps 24.
    ASSERT_EQ(picture.dib.header.biBitCount, std::max(depth, 8));
    ASSERT_GE(picture.dib.bits.size(), static_cast<size_t>(picture.dib.header.Stride()) * size.height);
    ASSERT_GE(picture.mask.size(), static_cast<size_t>(size.width) * size.height);
    // A byte could hold 255, but at depth 4 only 0 to 15 may occur. Rows must not be empty, as
    // ranges::max needs at least one element.
    for (int y = 0; depth < 8 && y < size.height; ++y)
        ASSERT_LT(std::ranges::max(picture.Pixels().Row(y)), 1 << depth) << "in row " << y;
}

// Every pixel of a palette image has an entry in its colour table, as far as the table is counted.
void CheckColorCount(const char* what, const Picture& main, int depth) {
    SCOPED_TRACE(what);
    const DWORD count = main.dib.header.biClrUsed;
    if (depth == 24)
        return;
    // The count must be the real number of entries. With 5 colours at depth 4, indexes 0 to 4 pass
    // and 5 fails, though CheckPicture would allow it; a count of 0 fails for any pixel.
    ASSERT_LE(count, static_cast<DWORD>(ColorCount(depth)));
    for (int y = 0; y < main.Extent().height; ++y)
        ASSERT_LT(std::ranges::max(main.Pixels().Row(y)), count) << "in row " << y;
}

void CheckSlot(Slot& slot, const UndoRecord& history) {
    ASSERT_LT(slot.activeLayer, slot.layerCount);
    // Only true-colour images may have more than one layer.
    ASSERT_TRUE(slot.IsTrueColor() || slot.layerCount == 1);
    for (const Layer& layer : slot.Layers())
        CheckPicture("a layer", layer.picture, slot.slotSize(), slot.slotBpp);
    CheckColorCount("the main layer", slot.MainLayer().picture, slot.slotBpp);
    ASSERT_GE(slot.displayBuffer.size(), slot.MainLayer().layerHeader().biSizeImage);

    // Where top() is negative, the position may still be 0.
    ASSERT_LE(history.current, std::max(history.top(), 0));
    for (const UndoSnapshot& step : history.steps) {
        for (const Picture& layer : step.layers)
            CheckPicture("an undo step", layer, step.layers.front().Extent(), step.depth);
        CheckColorCount("the main layer of an undo step", step.layers.front(), step.depth);
    }
}

void CheckDisplay() {
    const PixelView display = ActiveSlot().Display();
    // As large as the display buffer, because both are viewed through the main layer's header.
    std::vector<uint8_t> bits(ActiveSlot().displayBuffer.size());
    const PixelView blended = ActiveSlot().MainLayer().layerHeader().View(bits.data());
    // The mask setting must be passed on, or a display that rightly shows the mask would not
    // match.
    BlendActiveImage(display.Bounds(), ActiveSlot().showMask ? MaskedPixels::Marked : MaskedPixels::Unmarked, blended);
    EXPECT_TRUE(PixelsMatch(display, blended)) << "the display does not show the layers";
}

}  // namespace

void CheckImages() {
    for (int i = 0; i < slotCount; ++i)
        if (slots[i].InUse())
            CheckSlot(slots[i], undoRecords[i]);
    if (!floatActive())
        return;
    ASSERT_TRUE(HasImage()) << "a selection floats on no image";
    // A selection may have any size, so it is measured against itself; what counts here are its
    // depth, buffers and indexes.
    CheckPicture("the selection", floatPicture, floatPicture.Extent(), ActiveSlot().slotBpp);
    CheckPicture("its reference copy", floatOrigPicture, floatOrigPicture.Extent(), ActiveSlot().slotBpp);
}

void CheckEditorAtRest() {
    EXPECT_FALSE(slotSetupBusy);
    EXPECT_TRUE(IsWindowEnabled(frameWindow));
    for (const Slot& slot : slots) {
        ASSERT_EQ(slot.InUse(), static_cast<bool>(IsWindow(slot.slotWindow)));
        if (slot.InUse() && !IsIconic(slot.slotWindow)) {
            const Rect shown = slot.view.viewScroll;
            // The two are equal only if the view lies within the image: with a width of 64, a view
            // from 50 to 70 is cut to 50 to 64 and fails.
            EXPECT_TRUE(shown.Empty() || Intersection(shown, Rect::Of(slot.slotSize())) == shown) << shown;
        }
    }
    // Without an active child window the answer is null, and the active slot must then have no
    // window either.
    EXPECT_EQ(ActiveSlot().slotWindow, reinterpret_cast<HWND>(SendMessage(mdiClient, WM_MDIGETACTIVE, 0, 0)));
    if (HasImage() && !floatActive())
        CheckDisplay();
}
