/*
 * Decides whether an image may close, asking first if it has unsaved changes or a floating
 * selection. No lets it close, Cancel keeps it open, and after Yes the outcome of the save
 * decides.
 */
#include "app/shell/frame/close_question.h"

#include "app/paint/selection/floating.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/view/image_window.h"
#include "common/win/window.h"

bool AgreesToClose(int slot) {
    if (!slots[slot].slotModified && !(slot == activeSlot && floatActive()))
        return true;
    // SaveActiveImage works on the active slot, so this one has to be active before the save. It
    // also shows the user which image is meant.
    ActivateImage(slot);
    const int answer = ShowMessage(MessageOwner(), "Save graphics object before closing?\n" + slots[slot].slotPath,
                                   "Question", MB_ICONQUESTION | MB_YESNOCANCEL);
    if (answer != IDYES)
        return answer == IDNO;
    // The save writes the main layer, so the selection must be put down before it.
    DropSelection(DropMode::Keep);
    return SaveActiveImage();
}
