// The tables of the effects that treat each channel of each pixel by itself.
#pragma once

#include "app/imageops/color/channel_tables.h"

// From 255 - level upward, values up to `level` are inverted and all others become 0. Level 0 changes nothing.
ChannelTable SolarizeTable(int level);

// Clears this many low bits, 1 to 7. With 7 what is left is black or white.
ChannelTable PolarizeTable(int bits);

// Above 128 it moves values away from the middle; below, it darkens.
ChannelTable ContrastTable(int level);

// Rounds down to a multiple of the step.
ChannelTable ReducerTable(int step);

// Takes multiplier / 32 of a value, rounded down, as many times as `divider` says.
ChannelTable BitsTable(int multiplier, int divider);
