/*
 * Changes pixels directly in the bitmap it is given, so the order of reads and writes matters.
 * Crystalize reads a square's colour before filling it, AddNoise overwrites pixels drawn at
 * random, and Wind reads values it has just written.
 */
#include "app/imageops/effects/spatial_effects.h"

#include <cstdlib>

#include "app/imageops/color/channel_tables.h"

namespace {

template <typename Pixel>
void CrystalizeSquare(PixelView pixels, MaskView mask, Point corner, int side) {
    const Point centre = corner + Point{side / 2, side / 2};
    // With side 16 and a width of 100, the last square starts at 96 and its centre, 104, lies
    // outside, so the corner is used.
    const Point sample = pixels.Bounds().Contains(centre) ? centre : corner;
    const Pixel color = pixels.RowOf<Pixel>(sample.y)[sample.x];
    const Rect square = Intersection(Rect::At(corner, {side, side}), pixels.Bounds());
    for (int y = square.y; y < square.Bottom(); ++y) {
        const std::span<Pixel> row = pixels.RowOf<Pixel>(y);
        const std::span<const uint8_t> masked = mask.Row(y);
        for (int x = square.x; x < square.Right(); ++x)
            if (!masked[x])
                row[x] = color;
    }
}

// A limit of 0, as in a picture one pixel wide, gives 0 instead of a division by zero.
int RandomBelow(int limit) {
    return limit > 0 ? std::rand() % limit : 0;
}

}  // namespace

void Crystalize(PixelView pixels, MaskView mask, int side) {
    WithPixelType(pixels, [&]<typename Pixel>(Pixel) {
        for (int y = 0; y < pixels.height; y += side)
            for (int x = 0; x < pixels.width; x += side)
                CrystalizeSquare<Pixel>(pixels, mask, {x, y}, side);
    });
}

int64_t NoiseCount(int64_t imageBytes, int strength) {
    // For 3,000,000 bytes, strength 30 gives 1,000,000 * 30 / 100 = 300,000 draws, and strength 50
    // gives 750,000.
    return imageBytes / (strength < 40 ? 3 : strength < 96 ? 2 : 1) * strength / 100;
}

void AddNoise(PixelView pixels, MaskView mask, int strength) {
    // A masked pixel or one drawn before still uses up a draw, so fewer pixels may change.
    for (int64_t left = NoiseCount(int64_t{pixels.stride} * pixels.height, strength); left > 0; --left) {
        const int y = RandomBelow(pixels.height - 1);
        const int x = RandomBelow(pixels.width - 1);
        if (!*mask.At(x, y))
            for (uint8_t& channel : pixels.Row(y, {x, x + 1}))
                channel = static_cast<uint8_t>(RandomBelow(255));
    }
}

void Wind(PixelView pixels, int percent) {
    const ChannelTable blown = PercentTable(percent), kept = PercentTable(100 - percent);
    for (int y = 0; y < pixels.height; ++y) {
        const std::span<uint8_t> row = pixels.Row(y);
        // The first pixel has no left neighbour and stays. Going left to right carries the smear
        // on: at 50 percent, 200, 0, 0 becomes 200, 100, 50 in each channel.
        for (size_t i = sizeof(Bgr); i < row.size(); ++i)
            row[i] = blown[row[i - sizeof(Bgr)]] + kept[row[i]];
    }
}
