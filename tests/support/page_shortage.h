// Lets a module run out of memory on cue, by standing in for the page allocator in its import table.
#pragma once

#include <climits>
#include <list>
#include <vector>

#include "tests/support/import_swap.h"

// While it lives, the modules (null for the test program) get so many more page buffers between them. The next
// `refused` requests fail.
class PageShortage {
public:
    PageShortage(const std::vector<const char*>& modules, int granted, int refused);
    PageShortage(const char* module, int granted) : PageShortage(std::vector{module}, granted, INT_MAX) {}

    // Whether a request has failed yet.
    bool Felt() const;

private:
    std::list<ImportSwap> allocators;
};
