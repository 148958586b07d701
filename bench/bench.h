// The benchmark's rows. Each file of this folder adds rows that time the real routines on one 4000 x 3000 picture;
// bench/peers.py times the same operations in other libraries and sets them beside these.
#pragma once

#include <functional>

#include "common/pixels/dib.h"

// The picture, in 24 bits.
const Dib& BenchPicture();

// The best of five runs of `work`, in milliseconds. `prepare` runs before each of them and is not timed.
double BestOfFive(const std::function<void()>& work, const std::function<void()>& prepare = {});

// Ends the benchmark when a routine under test fails: a failure must not pass for speed.
void Require(bool succeeded);

// Adds a row to the table when it is defined at file scope.
struct BenchRow {
    BenchRow(const char* name, double (*milliseconds)());
};
