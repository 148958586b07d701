/*
 * Computes each effect as a formula from old to new channel value, which Tabulate turns into a
 * table.
 */
#include "app/imageops/effects/point_effects.h"

namespace {

constexpr int middle = 128;

}  // namespace

// Level 200 keeps 54, turns 60 into 195 and 230 into 0. Below level 128 no value is inverted.
ChannelTable SolarizeTable(int level) {
    return Tabulate([=](int value) {
        if (level == 0 || value < 255 - level)
            return value;
        return value > level ? 0 : 255 - value;
    });
}

ChannelTable PolarizeTable(int bits) {
    return Tabulate([=](int value) { return bits == 7 && value >= middle ? 255 : value >> bits << bits; });
}

ChannelTable ContrastTable(int level) {
    const int shift = level - middle;
    return Tabulate([=](int value) { return shift > 0 && value < middle ? value - shift : value + shift; });
}

ChannelTable ReducerTable(int step) {
    return Tabulate([=](int value) { return value / step * step; });
}

// The order of operations does the rounding: with 8 and 4, 101 becomes 25, then 100.
ChannelTable BitsTable(int multiplier, int divider) {
    return Tabulate([=](int value) { return value * multiplier / 32 * divider; });
}
