/*
 * Replaces each colour channel by its entry in a table, in the colour table and, at 24 bits, in
 * the pixels. MapColors handles a whole bitmap and passes its pixels to MapChannels; both forms of
 * that end in MapRows, which cuts each row into the runs to be written. Large views go through
 * tables for two channels at a time, small ones and the ends of runs through the plain loop, and
 * both ways give the same bytes.
 */
#include "app/imageops/color/channel_tables.h"

#include <cstring>
#include <new>

#include "common/pixels/mask_runs.h"
#include "common/pixels/page_buffer.h"

namespace {

Bgr MapColor(Bgr color, const ChannelTables& tables) {
    return {tables.blue[color.blue], tables.green[color.green], tables.red[color.red]};
}

// Expects whole pixels, stored as blue, green, red. A byte is read before its own place is
// written, so source and target may be the same.
void MapRun(std::span<const uint8_t> source, uint8_t* target, const ChannelTables& tables) {
    for (size_t i = 0; i < source.size(); i += sizeof(Bgr)) {
        target[i] = tables.blue[source[i]];
        target[i + 1] = tables.green[source[i + 1]];
        target[i + 2] = tables.red[source[i + 2]];
    }
}

// Two neighbouring channels at once, the first in the low byte. Six bytes, two pixels, take three lookups where they
// would take six. Filling the tables costs about what a quarter of a million pixels save.
struct PairTables {
    // 262144 pixels, which a view of 512 by 512 just reaches.
    static constexpr int64_t worthFrom = 1 << 18;  // pixels

    std::array<uint16_t, 1 << 16> blueGreen, redBlue, greenRed;

    explicit PairTables(const ChannelTables& tables) {
        for (int second = 0; second < 256; ++second)
            for (int first = 0; first < 256; ++first) {
                // Blue 10 followed by green 20 is entry 10 + 20 * 256 = 5130, which holds the new
                // blue in its low byte and the new green in its high byte.
                const int at = first | second << 8;
                blueGreen[at] = static_cast<uint16_t>(tables.blue[first] | tables.green[second] << 8);
                redBlue[at] = static_cast<uint16_t>(tables.red[first] | tables.blue[second] << 8);
                greenRed[at] = static_cast<uint16_t>(tables.green[first] | tables.red[second] << 8);
            }
    }
};

// memcpy is used because the bytes need not lie at an even address. The low byte comes first in
// memory on Windows, which matches the way the tables are indexed.
void MapTwo(const std::array<uint16_t, 1 << 16>& table, const uint8_t* source, uint8_t* target) {
    uint16_t two;
    std::memcpy(&two, source, sizeof(two));
    std::memcpy(target, &table[two], sizeof(two));
}

void MapRunInPairs(std::span<const uint8_t> source, uint8_t* target, const PairTables& pairs,
                   const ChannelTables& tables) {
    size_t i = 0;
    // Two pixels are the bytes B G R B G R, which split into the pairs BG, RB and GR, hence the
    // three tables.
    for (; i + 2 * sizeof(Bgr) <= source.size(); i += 2 * sizeof(Bgr)) {
        MapTwo(pairs.blueGreen, &source[i], target + i);
        MapTwo(pairs.redBlue, &source[i + 2], target + i + 2);
        MapTwo(pairs.greenRed, &source[i + 4], target + i + 4);
    }
    // An odd number of pixels leaves one over: of 5 pixels, 15 bytes, the loop takes 12 and this
    // the last 3.
    MapRun(source.subspan(i), target + i, tables);
}

// The mask may be null.
void MapRows(ConstPixelView source, PixelView target, MaskView mask, const ChannelTables& tables) {
    // The tables take 393216 bytes, so they get a buffer of their own rather than the stack. It
    // must outlive the loop over the rows. PairTables holds plain arrays, so no destructor has to
    // be run before the buffer goes.
    PageBuffer pairBuffer;
    // Counts the whole view, whatever the mask leaves of it. The product is taken in 64 bits so
    // that it cannot overflow an int.
    if (int64_t{source.width} * source.height >= PairTables::worthFrom)
        pairBuffer = PageBuffer::Allocate(sizeof(PairTables));
    // Without memory for the tables, the pixels go one channel at a time.
    const PairTables* const pairs = pairBuffer ? new (pairBuffer.data()) PairTables(tables) : nullptr;
    const auto map = [&](int y, Span run) {
        if (pairs)
            MapRunInPairs(source.Row(y, run), target.At(run.begin, y), *pairs, tables);
        else
            MapRun(source.Row(y, run), target.At(run.begin, y), tables);
    };
    for (int y = 0; y < source.height; ++y) {
        if (!mask)
            map(y, {0, source.width});
        else
            for (Span run : UnmaskedRuns(mask.Row(y)))
                map(y, run);
    }
}

}  // namespace

void MapChannels(ConstPixelView source, PixelView target, const ChannelTables& tables) {
    MapRows(source, target, {}, tables);
}

void MapChannels(ConstPixelView source, PixelView target, MaskView mask, const ChannelTables& tables) {
    MapRows(source, target, mask, tables);
}

void MapColors(const Dib& source, Dib& target, const ChannelTables& tables, TableEntries entries) {
    const std::span<const RGBQUAD> colors =
        entries == TableEntries::All ? source.header.colors : source.header.UsedColors();
    // Each new entry depends on its old one alone, so this also works when source and target are
    // one bitmap.
    std::ranges::transform(colors, target.header.colors,
                           [&](RGBQUAD entry) { return ToQuad(MapColor(ToBgr(entry), tables)); });
    // At other depths the pixels are indices, and the new colour table has already changed what
    // they show.
    if (source.header.biBitCount == 24)
        MapChannels(source.Pixels(), target.Pixels(), tables);
}
