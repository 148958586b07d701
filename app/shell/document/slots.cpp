/*
 * Finds slots by window, path or vacancy, giving the lowest matching number or nothing, and marks
 * images whose file was overwritten.
 */
#include "app/shell/document/slots.h"

#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

std::optional<int> FindSlot(auto matches) {
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? std::nullopt : std::optional(static_cast<int>(found - slots.begin()));
}

}  // namespace

int Slot::maxLayerPercent() const {
    // The main layer's tint percent counts too. Layers beyond layerCount are left out, as they may
    // still hold an old percent. An empty range would have no maximum to read.
    return std::ranges::max_element(layers.begin(), layers.begin() + layerCount, {}, &Layer::layerPercent)
        ->layerPercent;
}

std::optional<int> SlotOfWindow(HWND window) {
    // A null window must match nothing, since slots without a window hold null too.
    return FindSlot([=](const Slot& slot) { return window && slot.slotWindow == window; });
}

std::optional<int> SlotOfPath(const std::string& path) {
    return FindSlot([&](const Slot& slot) { return slot.InUse() && EqualIgnoringCase(slot.slotPath, path); });
}

std::optional<int> FirstFreeSlot() {
    return FindSlot([](const Slot& slot) { return !slot.InUse(); });
}

void NoteFileReplaced(const std::string& path) {
    const std::string fullPath = AbsolutePath(path);
    for (Slot& slot : slots)
        if (slot.ownsFile && EqualIgnoringCase(slot.slotPath, fullPath)) {
            slot.ownsFile = false;
            slot.slotModified = true;
        }
}
