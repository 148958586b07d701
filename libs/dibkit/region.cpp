/*
 * Collects into a bit map the pixels that a fill from a seed would cover, working in whole
 * horizontal runs. FindRegion makes the map, reads the seed's colour and takes one of three ways:
 * the run search for the spreading styles, a scan of the image for Everywhere, a single bit
 * otherwise. In the search, Reach marks runs and queues them in one frontier while Spread works
 * through the previous one, so the map is both the result and the record of what was visited.
 */
#include "libs/dibkit/region.h"

#include <bit>

namespace {

struct Run {
    int y;
    Span columns;
};

// The runs that one step of the search has reached, and whose neighbours the next step looks at.
struct Frontier {
    PageBuffer room;
    size_t count = 0;

    std::span<const Run> Runs() { return room.As<Run>().first(count); }

    [[nodiscard]] bool Add(Run run) {
        // Counted in whole runs. A frontier without room has 0 of 0 places taken, so its first Add
        // allocates.
        if (count == room.As<Run>().size()) {
            constexpr int64_t leastRoom = 64 * 1024;
            PageBuffer larger = PageBuffer::Allocate(std::max(leastRoom, 2 * static_cast<int64_t>(room.size())));
            if (!larger)
                return false;
            std::ranges::copy(room.Bytes(), larger.data());
            room = std::move(larger);
        }
        room.As<Run>()[count++] = run;
        return true;
    }
};

// A breadth-first search by runs. Every function that returns a bool returns false when memory is short.
template <typename Pixel>
struct Search {
    ConstPixelView pixels;
    Pixel color;
    FillStyle style;
    Region& region;
    Frontier next;

    // The pixel with its neighbours of the same colour in the row, where the style lets a fill spread sideways.
    Span RunAround(std::span<const Pixel> row, int x) const {
        // Pixels side by side are not joined in this style, so each run is one pixel wide.
        if (style == FillStyle::Diagonals)
            return {x, x + 1};
        return {ColorRunBegin(row, x, color), ColorRunEnd(row, x + 1, color)};
    }

    // Reaches the runs of a row that have a pixel in these columns. Row and columns may lie outside the image.
    bool Reach(int y, Span columns) {
        if (y < 0 || y >= pixels.height)
            return true;
        const std::span<const Pixel> row = pixels.RowOf<Pixel>(y);
        // Clips the columns to the image: {-1, 5} in a row of 4 pixels becomes 0 to 4.
        for (int x = std::max(columns.begin, 0), end = std::min(columns.end, pixels.width); x < end;) {
            // Without this test two adjoining rows would queue each other's runs for ever.
            if (region.Reached(y, x)) {
                x = region.Find(y, x, end, false);
            } else if (row[x] != color) {
                ++x;
            } else {
                const Span run = RunAround(row, x);
                region.Mark(y, run);
                region.firstRow = std::min(region.firstRow, y);
                region.lastRow = std::max(region.lastRow, y);
                if (!next.Add({y, run}))
                    return false;
                x = run.end;
            }
        }
        return true;
    }

    // From a run into the row next to it.
    bool Spread(Span from, int y) {
        switch (style) {
        case FillStyle::FourNeighbours: return Reach(y, from);
        case FillStyle::EightNeighbours: return Reach(y, {from.begin - 1, from.end + 1});
        // For Diagonals: the run {5, 6} looks at columns 4 and 6, not at 5.
        default: return Reach(y, {from.begin - 1, from.begin}) && Reach(y, {from.end, from.end + 1});
        }
    }

    bool GrowFrom(Point seed) {
        if (!Reach(seed.y, {seed.x, seed.x + 1}))
            return false;
        for (Frontier current; next.count > 0;) {
            // Trading buffers reuses the room of the finished step. The count is then reset
            // because the swap hands back the old runs.
            std::swap(current, next);
            next.count = 0;
            for (Run run : current.Runs())
                if (!Spread(run.columns, run.y - 1) || !Spread(run.columns, run.y + 1))
                    return false;
        }
        return true;
    }
};

template <typename Pixel>
void ReachEverywhere(ConstPixelView pixels, Pixel color, Region& region) {
    region.firstRow = 0;
    region.lastRow = pixels.height - 1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::span<const Pixel> row = pixels.RowOf<Pixel>(y);
        for (int x = 0; x < pixels.width; ++x)
            if (row[x] == color) {
                const int end = ColorRunEnd(row, x, color);
                region.Mark(y, {x, end});
                // Column `end` has another colour or lies past the row, so the loop's ++x skips no
                // match.
                x = end;
            }
    }
}

}  // namespace

Region Region::Of(Size extent, int seedRow) {
    return {PageBuffer::Allocate(int64_t{WordsPerRow(extent.width)} * extent.height * sizeof(uint32_t)), extent.width,
            seedRow, seedRow};
}

void Region::Mark(int y, Span run) {
    const std::span<uint32_t> words = Row(y);
    for (int x = run.begin; x < run.end;) {
        const int bit = x % wordBits, count = std::min(wordBits - bit, run.end - x);
        // A whole word is a case of its own because shifting by 32 is undefined. The run {30, 35}
        // sets bits 30 and 31 of the first word, then bits 0 to 2 of the next.
        words[x / wordBits] |= (count == wordBits ? ~0u : (1u << count) - 1) << bit;
        x += count;
    }
}

int Region::Find(int y, int x, int end, bool reached) {
    const std::span<const uint32_t> words = Row(y);
    const uint32_t flip = reached ? 0 : ~0u;
    while (x < end) {
        // The shift drops the columns before x, so the count of zeros is the distance from x. A
        // match may lie past `end`, even in the padding after the last column, hence the min.
        if (const uint32_t bits = (words[x / wordBits] ^ flip) >> (x % wordBits))
            return std::min(end, x + std::countr_zero(bits));
        x = (x / wordBits + 1) * wordBits;
    }
    return end;
}

Region FindRegion(ConstPixelView pixels, Point seed, FillStyle style) {
    Region region = Region::Of(pixels.Extent(), seed.y);
    if (!region)
        return {};

    const bool complete = WithPixelType(pixels, [&]<typename Pixel>(Pixel) {
        const Pixel color = pixels.RowOf<Pixel>(seed.y)[seed.x];
        // Relies on the order of the enumerators: the styles that spread come before Everywhere.
        if (style < FillStyle::Everywhere)
            return Search<Pixel>{pixels, color, style, region}.GrowFrom(seed);
        if (style == FillStyle::Everywhere)
            ReachEverywhere(pixels, color, region);
        else
            region.Mark(seed.y, {seed.x, seed.x + 1});
        return true;
    });
    return complete ? std::move(region) : Region{};
}
