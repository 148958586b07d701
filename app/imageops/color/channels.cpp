/*
 * Moves whole channels by a routing, which names for each new channel the old one it comes from,
 * the bits to flip and the bits to keep. PermuteChannels and SeparatePlane build a routing and run
 * it over the pixels at 24 bits, or else over the colour table. Pixels count their channels from
 * blue and the colour table from red, so the same numbers mean different channels in the two.
 * MixReordered uses only the choice of channels, and blends through percentage tables.
 */
#include "app/imageops/color/channels.h"

#include "app/imageops/color/channel_tables.h"

namespace {

// The three channels of a colour, or something about each of them.
using Triple = std::array<uint8_t, 3>;

// The rows stand in the order of ChannelOrder, whose value is the index. Gbr gives {1, 2, 0}: the
// new first channel is the old second one, and so on.
Triple SourceChannels(ChannelOrder order) {
    constexpr Triple sources[] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    return sources[static_cast<int>(order)];
}

// Each new channel is an old one, with some of its bits flipped and then some cleared.
struct ChannelRouting {
    Triple source;
    Triple kept = {0xFF, 0xFF, 0xFF};
    uint8_t flipped = 0;

    // `from` and `to` must not overlap: a swap would otherwise read a channel that has just been
    // overwritten.
    void Apply(const uint8_t* from, uint8_t* to) const {
        for (size_t i = 0; i < source.size(); ++i)
            to[i] = (from[source[i]] ^ flipped) & kept[i];
    }
};

// Counts the channels as they are stored, from blue.
void RoutePixels(ConstPixelView source, PixelView target, ChannelRouting routing) {
    for (int y = 0; y < source.height; ++y) {
        const std::span<const uint8_t> from = source.Row(y);
        uint8_t* const to = target.At(0, y);
        for (size_t i = 0; i < from.size(); i += sizeof(Bgr))
            routing.Apply(&from[i], &to[i]);
    }
}

// Counts the channels from red.
void RouteColorTable(const LayerHeader& source, LayerHeader& target, ChannelRouting routing) {
    std::ranges::transform(source.UsedColors(), target.colors, [&](RGBQUAD entry) {
        const Triple from{entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
        // A separate result, so that an entry is read completely before it is replaced, even if
        // both headers are the same.
        Triple to;
        routing.Apply(from.data(), to.data());
        return ToQuad(RGB(to[0], to[1], to[2]));
    });
}

// The same choice of channels when they are counted from the other end.
Triple Mirrored(Triple source) {
    const auto mirror = [](uint8_t channel) -> uint8_t { return 2 - channel; };
    // Both the places and the values are turned round. Gbr, {1, 2, 0} from red, becomes {2, 0, 1}
    // from blue: the new blue is the old red, the new green the old blue, the new red the old
    // green.
    return {mirror(source[2]), mirror(source[1]), mirror(source[0])};
}

// `plane` runs from 0 to PlaneCount(kind) - 1 and is not checked here.
ChannelRouting PlaneRouting(Separation kind, uint8_t plane) {
    constexpr Triple colorPlanes[] = {{0xFF, 0, 0},    {0, 0xFF, 0},    {0, 0, 0xFF},
                                      {0xFF, 0xFF, 0}, {0, 0xFF, 0xFF}, {0xFF, 0, 0xFF}};
    // A grey plane copies one channel into all three; inverted, a value of 200 becomes 55. A
    // colour plane leaves the channels in place and clears the others, so plane 3 keeps the first
    // two.
    switch (kind) {
    case Separation::Gray: return {.source = {plane, plane, plane}};
    case Separation::InvertedGray: return {.source = {plane, plane, plane}, .flipped = 0xFF};
    default: return {.source = SourceChannels(ChannelOrder::Rgb), .kept = colorPlanes[plane]};
    }
}

}  // namespace

void PermuteChannels(const Dib& source, Dib& target, ChannelOrder order) {
    if (source.header.biBitCount == 24)
        RoutePixels(source.Pixels(), target.Pixels(), {Mirrored(SourceChannels(order))});
    else
        RouteColorTable(source.header, target.header, {SourceChannels(order)});
}

void MixReordered(ConstPixelView first, ConstPixelView second, int percent, ChannelOrder order, PixelView target) {
    // `percent` must lie between 0 and 100. Both shares are rounded down, so their sum never
    // exceeds 255 but may fall one short: at 30 percent, 255 and 255 give 178 + 76 = 254.
    const ChannelTable firstShare = PercentTable(100 - percent), secondShare = PercentTable(percent);
    const Triple sources = SourceChannels(order);
    const Rect overlap = Intersection(first.Bounds(), second.Bounds());
    // Puts the first picture in place whole, so what the second does not cover stays unmixed. The
    // loop then reads the first picture's values from the target.
    CopyPixels(first, target);
    for (int y = 0; y < overlap.height; ++y) {
        const std::span<uint8_t> row = target.Row(y, {0, overlap.width});
        const uint8_t* const other = second.At(0, y);
        for (size_t i = 0; i < row.size(); i += sizeof(Bgr))
            for (size_t channel = 0; channel < sources.size(); ++channel)
                row[i + channel] = firstShare[row[i + channel]] + secondShare[other[i + sources[channel]]];
    }
}

Dib SeparatePlane(const Dib& source, Separation kind, int plane) {
    // The clone brings along what is not routed, such as the pixel indices of a palette bitmap. At
    // 24 bits it also keeps source and target apart, as Apply needs.
    Dib result = source.Clone();
    const ChannelRouting routing = PlaneRouting(kind, static_cast<uint8_t>(plane));
    if (source.header.biBitCount != 24)
        RouteColorTable(source.header, result.header, routing);
    else if (result)
        RoutePixels(source.Pixels(), result.Pixels(), routing);
    return result;
}
