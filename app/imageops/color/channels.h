// Moving whole channels about: swapping them, separating them, and mixing those of two bitmaps.
#pragma once

#include "common/pixels/dib.h"

// Which of the old channels give the new first, second and third.
enum class ChannelOrder { Rgb, Rbg, Grb, Gbr, Brg, Bgr };

// Reorders red, green and blue in the pixels of a 24-bit bitmap, or else in the colour table. `target` has the size
// and depth of `source`.
void PermuteChannels(const Dib& source, Dib& target, ChannelOrder order);

// Mixes `percent` of the second picture into the first, where they overlap with their bottom-left corners together.
// Here the order counts the channels as they are stored, blue first. All have 24 bits, and `target` the first's size.
void MixReordered(ConstPixelView first, ConstPixelView second, int percent, ChannelOrder order, PixelView target);

enum class Separation {
    Gray,          // each channel as a grey picture
    InvertedGray,  // and its negative
    Colors,        // each channel by itself, then each pair of them
};

constexpr int PlaneCount(Separation kind) {
    return kind == Separation::Colors ? 6 : 3;
}

// The planes of a 24-bit bitmap begin with blue, those of a palette bitmap with red. Empty when memory is short.
Dib SeparatePlane(const Dib& source, Separation kind, int plane);
