// Changes of colour in which a channel's new value depends on nothing but its old one, and so comes from a table.
#pragma once

#include <array>

#include "common/pixels/dib.h"

using ChannelTable = std::array<uint8_t, 256>;

struct ChannelTables {
    ChannelTable blue, green, red;
};

// What `rule` makes of each value, clamped to a byte.
constexpr ChannelTable Tabulate(auto rule) {
    ChannelTable table{};
    for (int value = 0; value < std::ssize(table); ++value)
        table[value] = ClampToByte(rule(value));
    return table;
}

// So many hundredths of each value, rounded down.
constexpr ChannelTable PercentTable(int percent) {
    return Tabulate([=](int value) { return value * percent / 100; });
}

constexpr ChannelTables ForAllChannels(const ChannelTable& table) {
    return {table, table, table};
}

// For 24-bit views of one size, which may be the same. Masked pixels are not written.
void MapChannels(ConstPixelView source, PixelView target, const ChannelTables& tables);
void MapChannels(ConstPixelView source, PixelView target, MaskView mask, const ChannelTables& tables);

enum class TableEntries { Used, All };

// Maps the colour table and, at 24 bits, the pixels. `target` has the size and depth of `source`, and may be it.
void MapColors(const Dib& source, Dib& target, const ChannelTables& tables, TableEntries entries = TableEntries::Used);
