#include "common/pixels/nearest_color.h"

#include <climits>

namespace {

constexpr int cellSide = 8;
constexpr int cellsAcross = 256 / cellSide;

constexpr int Square(int value) {
    return value * value;
}

int Distance(Bgr a, Bgr b) {
    return Square(a.blue - b.blue) + Square(a.green - b.green) + Square(a.red - b.red);
}

// The most by which `b` is farther than `a`, in one channel, from any level of the cell that holds `level`.
// The difference of the two squares is linear in the level, so it peaks at one of the cell's ends.
int GreatestLead(int a, int b, int level) {
    const int low = level / cellSide * cellSide;
    const int end = a > b ? low + cellSide - 1 : low;
    return Square(end - b) - Square(end - a);
}

// Whether some colour of the cell around `color` is at least as near to `entry` as to `rival`.
bool CanMatch(Bgr entry, Bgr rival, Bgr color) {
    return GreatestLead(entry.blue, rival.blue, color.blue) + GreatestLead(entry.green, rival.green, color.green) +
               GreatestLead(entry.red, rival.red, color.red) >=
           0;
}

}  // namespace

uint8_t NearestIndex(std::span<const RGBQUAD> palette, Bgr color) {
    const auto nearest =
        std::ranges::min_element(palette, {}, [=](RGBQUAD entry) { return Distance(ToBgr(entry), color); });
    return static_cast<uint8_t>(nearest - palette.begin());
}

IndexMap NearestIndexes(std::span<const RGBQUAD> from, std::span<const RGBQUAD> to) {
    IndexMap map{};
    for (size_t i = 0; i < from.size(); ++i)
        map[i] = NearestIndex(to, ToBgr(from[i]));
    return map;
}

void RemapIndexes(ConstPixelView source, PixelView target, const IndexMap& map, ProgressStep step) {
    for (int y = 0; y < source.height; ++y) {
        std::ranges::transform(source.Row(y), target.Row(y).begin(), [&](uint8_t index) { return map[index]; });
        if (step)
            step();
    }
}

NearestColor::NearestColor(std::span<const RGBQUAD> palette) : cells(cellsAcross * cellsAcross * cellsAcross) {
    // A repeated colour never wins: its first entry does.
    for (size_t i = 0; i < palette.size(); ++i)
        if (NearestIndex(palette, ToBgr(palette[i])) == i)
            entries.push_back({ToBgr(palette[i]), static_cast<uint8_t>(i)});
    if (entries.empty())
        entries.push_back({});
}

NearestColor::Cell NearestColor::FillCell(Bgr color) {
    const Bgr rival =
        std::ranges::min(entries, {}, [=](Candidate entry) { return Distance(entry.color, color); }).color;
    const auto first = static_cast<uint32_t>(candidates.size());
    for (Candidate entry : entries)
        if (CanMatch(entry.color, rival, color))
            candidates.push_back(entry);
    return {first, static_cast<uint32_t>(candidates.size()) - first};
}

inline uint8_t NearestColor::Find(Bgr color) {
    Cell& cell =
        cells[(color.red / cellSide * cellsAcross + color.green / cellSide) * cellsAcross + color.blue / cellSide];
    if (cell.count == 0)
        cell = FillCell(color);

    // With the index in the low byte, one comparison settles both the distance and the tie.
    int best = INT_MAX;
    for (Candidate candidate : std::span(candidates).subspan(cell.first, cell.count))
        best = std::min(best, Distance(candidate.color, color) << 8 | candidate.index);
    return static_cast<uint8_t>(best);
}

void NearestColor::MapRow(std::span<const Bgr> colors, std::span<uint8_t> indexes) {
    for (size_t x = 0; x < colors.size(); ++x)
        indexes[x] = Find(colors[x]);
}
