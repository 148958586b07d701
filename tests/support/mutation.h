// Damaged copies of sound files, for the tests of everything that reads files from strangers.
#pragma once

#include <functional>

#include "tests/support/host.h"

// A copy that is cut short, altered in a few places, or both; the same for the same seed.
Bytes Mutated(Bytes file, unsigned seed);

// Gives `read` mutated copies of the samples in turn, as many as KORVELT_MUTATIONS says (a few hundred without it).
// `read` says whether it accepted the file. Stops at the test's first failure, naming the seed, and prints the figures.
void FeedMutations(const std::vector<Bytes>& samples, const std::function<bool(const Bytes&)>& read);
