// Splits a mask row into runs, so that a pixel loop tests the mask once a run and not once a pixel:
//     for (Span run : UnmaskedRuns(mask.Row(y))) ...
#pragma once

#include <cstdint>
#include <iterator>
#include <span>

#include "common/pixels/geometry.h"

// The first run of masked (or of unmasked) pixels at or after a column; empty when there is none.
Span NextMaskRun(std::span<const uint8_t> row, int from, bool masked);

// A range, and its own iterator.
struct MaskRuns {
    std::span<const uint8_t> row;
    bool masked;
    Span run = NextMaskRun(row, 0, masked);

    MaskRuns begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    Span operator*() const { return run; }
    void operator++() { run = NextMaskRun(row, run.end, masked); }
    bool operator==(std::default_sentinel_t) const { return run.Length() == 0; }
};

inline MaskRuns UnmaskedRuns(std::span<const uint8_t> row) {
    return {row, false};
}
inline MaskRuns MaskedRuns(std::span<const uint8_t> row) {
    return {row, true};
}
