// Duplicates a global memory block.

#include <cstring>

#include "common/win/guards.h"
#include "libs/dibkit/dibkit.h"

HGLOBAL WINAPI CopyHandle(HGLOBAL block) {
    // GlobalSize can report more than was once requested, so the copy may carry a few bytes of
    // slack.
    const SIZE_T size = GlobalSize(block);
    const HGLOBAL copy = GlobalAlloc(GHND, size);
    if (const Locked<uint8_t> source(block), target(copy); source && target)
        std::memcpy(target.get(), source.get(), size);
    return copy;
}
