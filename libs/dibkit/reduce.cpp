// Reduces an 8-bit image in place: to black and white by brightness, or to the sixteen colours that matter most.

#include "common/pixels/nearest_color.h"
#include "common/win/palettes.h"
#include "libs/dibkit/bitmap.h"

namespace {

constexpr int thresholdBase = 200;  // of the sum of red, green and blue
constexpr int slotCount = 16;
constexpr int distanceStep = 10;
constexpr RGBQUAD emptySlotColor = ToQuad(Gray(208));

struct UsedColor {
    RGBQUAD color;
    uint32_t pixels;
};

// The most used first, and in the table's order where they are used alike.
std::vector<UsedColor> RankColors(const LayerHeader& header, ConstPixelView pixels, Progress progress) {
    std::array<uint32_t, maxColors> counts{};
    const ProgressRun run(progress, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        for (uint8_t index : pixels.Row(y))
            ++counts[index];
        run.Step();
    }

    std::vector<UsedColor> ranked;
    for (size_t index = 0; index < maxColors; ++index)
        if (counts[index] > 0)
            ranked.push_back({header.colors[index], counts[index]});
    std::ranges::stable_sort(ranked, std::greater{}, &UsedColor::pixels);
    return ranked;
}

// The slot that can be spared because two are near each other; nothing if no slot is near enough to another. The
// distance that counts as near grows with each slot tried, and the slots below `lock` are never given up.
std::optional<int> SpareSlot(std::span<const UsedColor> slots, int lock, int nearest) {
    for (int tried = 0;; ++tried) {
        const int slot = tried % slotCount;
        const int distance = (tried + 1) * distanceStep;
        for (int other = std::max(lock, 0); other < slotCount; ++other)
            if (other != slot && ChannelDistance(slots[slot].color, slots[other].color) < distance)
                return slot > lock && slots[slot].pixels <= slots[other].pixels ? slot : other;
        if (distance > nearest)
            return std::nullopt;
    }
}

// The first sixteen of the ranking, of which near ones make room for those that follow.
std::array<RGBQUAD, slotCount> ChooseColors(std::vector<UsedColor> ranked, int lock, int nearest) {
    const auto slots = std::span(ranked).first(std::min<size_t>(ranked.size(), slotCount));
    for (size_t next = slotCount; next < ranked.size() && lock < slotCount - 1; ++next) {
        const std::optional<int> spare = SpareSlot(slots, lock, nearest);
        if (!spare)
            break;
        slots[*spare] = ranked[next];
    }

    std::array<RGBQUAD, slotCount> colors;
    colors.fill(emptySlotColor);
    std::ranges::transform(slots, colors.begin(), &UsedColor::color);
    return colors;
}

// Returns the palette of the new colours; nothing changes if that cannot be made.
HPALETTE Reduce(LayerHeader& header, PixelView pixels, std::span<const RGBQUAD> colors, const IndexMap& map,
                Progress progress) {
    GdiObject<HPALETTE> palette = MakePalette(colors);
    if (!palette)
        return nullptr;
    const ProgressRun run(progress, pixels.height);
    RemapIndexes(pixels, pixels, map, progress.step);
    StoreColors(header, colors);
    header.biBitCount = 8;
    header.biClrUsed = static_cast<DWORD>(colors.size());
    return palette.release();
}

}  // namespace

HPALETTE WINAPI changeBPP81(HGLOBAL block, uint8_t* bits, int threshold, ProgressBegin begin, ProgressStep step,
                            ProgressEnd end) {
    const LockedHeader header(block);
    const PixelView pixels = CheckedView(header.get(), bits, 8);
    if (!pixels)
        return nullptr;

    constexpr RGBQUAD blackAndWhite[] = {ToQuad(Gray(0)), ToQuad(Gray(255))};
    IndexMap map;
    std::ranges::transform(header->colors, map.begin(), [=](RGBQUAD color) {
        return color.rgbRed + color.rgbGreen + color.rgbBlue - thresholdBase > threshold;
    });
    return Reduce(*header, pixels, blackAndWhite, map, {begin, step, end});
}

HPALETTE WINAPI changeBPP84(HGLOBAL block, uint8_t* bits, int lock, int nearest, ProgressBegin begin, ProgressStep step,
                            ProgressEnd end) {
    const LockedHeader header(block);
    const PixelView pixels = CheckedView(header.get(), bits, 8);
    if (!pixels)
        return nullptr;

    const Progress progress{begin, step, end};
    const auto colors = ChooseColors(RankColors(*header, pixels, progress), lock, nearest);
    return Reduce(*header, pixels, colors, NearestIndexes(header->colors, colors), progress);
}
