// Lets a module run out of memory on cue, by standing in for the page allocator in its import table.
#pragma once

#include "tests/support/import_swap.h"

// While it lives, the module (null for the test program) gets so many more page buffers, and then none.
class PageShortage {
public:
    PageShortage(const char* module, int granted);

private:
    ImportSwap allocator;
};
