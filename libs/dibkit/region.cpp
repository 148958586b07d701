#include "libs/dibkit/region.h"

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
        Span run{x, x + 1};
        if (style == FillStyle::Diagonals)
            return run;
        while (run.begin > 0 && row[run.begin - 1] == color)
            --run.begin;
        while (run.end < pixels.width && row[run.end] == color)
            ++run.end;
        return run;
    }

    // Reaches the runs of a row that have a pixel in these columns. Row and columns may lie outside the image.
    bool Reach(int y, Span columns) {
        if (y < 0 || y >= pixels.height)
            return true;
        const std::span<const Pixel> row = pixels.RowOf<Pixel>(y);
        const std::span<uint8_t> reached = region.Row(y);
        for (int x = std::max(columns.begin, 0), end = std::min(columns.end, pixels.width); x < end;) {
            if (reached[x]) {
                x = NextMaskRun(reached.first(end), x, true).end;
            } else if (row[x] != color) {
                ++x;
            } else {
                const Span run = RunAround(row, x);
                std::ranges::fill(reached.subspan(run.begin, run.Length()), 1);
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
        default: return Reach(y, {from.begin - 1, from.begin}) && Reach(y, {from.end, from.end + 1});
        }
    }

    bool GrowFrom(Point seed) {
        if (!Reach(seed.y, {seed.x, seed.x + 1}))
            return false;
        for (Frontier current; next.count > 0;) {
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
    for (int y = 0; y < pixels.height; ++y)
        std::ranges::transform(pixels.RowOf<Pixel>(y), region.Row(y).begin(),
                               [=](Pixel pixel) { return pixel == color; });
}

}  // namespace

Region FindRegion(ConstPixelView pixels, Point seed, FillStyle style) {
    Region region{PageBuffer::Allocate(int64_t{pixels.width} * pixels.height), pixels.width, seed.y, seed.y};
    if (!region)
        return {};

    const bool complete = WithPixelType(pixels, [&]<typename Pixel>(Pixel) {
        const Pixel color = pixels.RowOf<Pixel>(seed.y)[seed.x];
        if (style < FillStyle::Everywhere)
            return Search<Pixel>{pixels, color, style, region}.GrowFrom(seed);
        if (style == FillStyle::Everywhere)
            ReachEverywhere(pixels, color, region);
        else
            region.Row(seed.y)[seed.x] = 1;
        return true;
    });
    return complete ? std::move(region) : Region{};
}
