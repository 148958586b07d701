#include "tests/support/mutation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

namespace {

constexpr unsigned defaultMutationCount = 500;
constexpr size_t headerBytes = 64;

// The values at which sizes, counts and signs go wrong.
constexpr uint8_t edgeValues[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF};

enum class Damage { RandomByte, FlippedBit, EdgeBytes, Nudge, Removal, Repetition, Count };

void Alter(Bytes& file, std::mt19937& random) {
    // Half of the damage goes to the start of the file, where most formats keep their sizes.
    const size_t place = random() % (random() % 2 ? file.size() : std::min(file.size(), headerBytes));
    const auto at = file.begin() + place;
    const auto lengthUpTo = [&](size_t most) { return 1 + random() % std::min(most, file.size() - place); };
    switch (static_cast<Damage>(random() % static_cast<unsigned>(Damage::Count))) {
    case Damage::RandomByte: *at = static_cast<uint8_t>(random()); break;
    case Damage::FlippedBit: *at ^= 1 << random() % 8; break;
    case Damage::Nudge: *at += random() % 2 ? 1 : -1; break;
    case Damage::Removal: file.erase(at, at + lengthUpTo(16)); break;
    case Damage::EdgeBytes: {
        const size_t length = lengthUpTo(4);
        std::fill_n(at, length, edgeValues[random() % std::size(edgeValues)]);
        break;
    }
    default: {
        const Bytes part(at, at + lengthUpTo(16));
        file.insert(at, part.begin(), part.end());
    }
    }
}

unsigned MutationCount() {
    const char* const text = std::getenv("KORVELT_MUTATIONS");
    return text ? std::atoi(text) : defaultMutationCount;
}

}  // namespace

Bytes Mutated(Bytes file, unsigned seed) {
    std::mt19937 random(seed);
    const bool cut = random() % 4 == 0;
    for (unsigned count = random() % 3 + !cut; count > 0 && !file.empty(); --count)
        Alter(file, random);
    if (cut && !file.empty())
        file.resize(random() % file.size());
    return file;
}

void FeedMutations(const std::vector<Bytes>& samples, const std::function<bool(const Bytes&)>& read) {
    using Clock = std::chrono::steady_clock;
    const unsigned count = MutationCount();
    unsigned accepted = 0;
    Clock::duration slowest{};
    for (unsigned seed = 0; seed < count; ++seed) {
        const auto start = Clock::now();
        accepted += read(Mutated(samples[seed % samples.size()], seed));
        slowest = std::max(slowest, Clock::now() - start);
        ASSERT_FALSE(testing::Test::HasFailure()) << "with seed " << seed;
    }
    std::cout << count << " files, " << accepted << " accepted, the slowest in "
              << std::chrono::ceil<std::chrono::milliseconds>(slowest).count() << " ms\n";
}
