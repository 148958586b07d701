/*
 * Puts a new image into a free slot and undoes the attempt when a step fails. AdoptImage calls
 * FillFreeSlot, which makes the slot active, fills it and records the first undo step, and then
 * creates the window. The helpers work on activeSlot, so the previous slot is remembered until
 * success is certain.
 */
#include "app/shell/document/adopt.h"

#include "app/paint/selection/floating.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/document/undo.h"
#include "common/win/paths.h"

namespace {

bool FillActiveSlot(NewImage image) {
    std::vector<Picture> layers;
    layers.push_back(std::move(image.picture));
    if (!ReplaceLayers(std::move(layers), image.depth))
        return false;

    Slot& slot = ActiveSlot();
    slot.slotPath = std::move(image.path);
    slot.slotKind = image.kind;
    slot.ownsFile = image.fromFile;
    slot.slotModified = !image.fromFile;
    slot.gifTransparent = image.gifTransparent;
    slot.view.viewScroll = Rect::Of(slot.slotSize());
    if (image.keepsColorTable)
        PaletteFromColorTable();
    else
        RebuildDisplayPalette();
    InitMainLayerLook();
    return true;
}

void GiveUpActiveSlot(int previous) {
    // Has to come before the switch back, while activeSlot still names the slot to be emptied.
    FreeSlotHistory(activeSlot);
    activeSlot = previous;
    UpdateUndoButtons();
}

}  // namespace

std::string NextUntitledPath() {
    // The number is used up at once, even if no image comes of it.
    return JoinPath(JoinPath(programFolder, untitledFolderName), UntitledName(untitledCounter++));
}

std::optional<int> FindFreeImageSlot() {
    const std::optional<int> slot = FirstFreeSlot();
    if (!slot)
        ReportNoFreeSlot();
    return slot;
}

bool FillFreeSlot(NewImage image) {
    const std::optional<int> free = FindFreeImageSlot();
    if (!free)
        return false;
    // The selection floats on the image that is still active, so it is dropped before activeSlot
    // changes. With no free slot the function has already returned and the selection goes on
    // floating.
    DropSelection(DropMode::Keep);

    const int previous = std::exchange(activeSlot, *free);
    const bool filled = FillActiveSlot(std::move(image));
    if (filled && UndoStep(UndoAction::Reset, UndoOp::NewImage) != UndoResult::Failed)
        return true;

    GiveUpActiveSlot(previous);
    // UndoStep reports its own failure.
    if (!filled)
        ReportOutOfMemory();
    return false;
}

bool AdoptImage(NewImage image) {
    // Read before FillFreeSlot, which on success leaves activeSlot at the new image.
    const int previous = activeSlot;
    if (!FillFreeSlot(std::move(image)))
        return false;
    if (CreateImageWindow(activeSlot))
        return true;
    GiveUpActiveSlot(previous);
    ReportOutOfMemory();
    return false;
}

void FreeSlotHistory(int slot) {
    // Only the active slot can have a floating selection, so freeing another one leaves it alone.
    if (slot == activeSlot)
        ForgetSelection();
    slots[slot] = {};
    undoRecords[slot] = {};
}
