// Makes a bitmap an open image, and frees its slot again. Every way to a new image window ends here: open, new,
// capture, paste, duplicate, separate, compare, and pens.
#pragma once

#include <optional>
#include <string>

#include "app/shell/document/slots.h"

struct NewImage {
    Picture picture;  // empty when its maker ran out of memory, which AdoptImage then reports
    int depth;        // 1, 4, 8 or 24
    std::string path;
    SlotKind kind = SlotKind::Bmp;
    bool fromFile = false;  // otherwise the image starts out modified
    int gifTransparent = -1;
    bool keepsColorTable = false;  // otherwise a 24-bit image gets one chosen from its pixels
};

constexpr char untitledStem[] = "Untiled";
inline int untitledCounter = 1;

inline std::string UntitledName(int number) {
    return untitledStem + std::to_string(number);
}

// A name in the KvImage folder that has not been given out yet.
std::string NextUntitledPath();

// The first free slot, or nothing after telling the user that there is none.
std::optional<int> FindFreeImageSlot();

// Puts the image into a free slot, with its palette and first undo step, and makes that the active slot. A floating
// selection is first dropped where it is. After a failure, which the user is told of, no slot is taken and the image
// that was active still is.
bool FillFreeSlot(NewImage image);

// The same, and the image gets its window.
bool AdoptImage(NewImage image);

// Releases the slot's image, its history and any selection that floats on it, and forgets its window without
// destroying it. Nothing of the image remains for the next one in the slot.
void FreeSlotHistory(int slot);
