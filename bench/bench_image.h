// The benchmark's picture as the active image, without a window, for the length of a scope.
#pragma once

#include "app/shell/document/adopt.h"
#include "bench/bench.h"

struct BenchImage : Pinned {
    BenchImage() { Require(FillFreeSlot({Picture::From(BenchPicture().Clone()), 24})); }
    ~BenchImage() { FreeSlotHistory(activeSlot); }
};
