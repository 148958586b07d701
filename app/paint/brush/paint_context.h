// Applies a brush function to pixels, each as strongly as a sample of a tip says. All views here are top-down.
#pragma once

#include <array>
#include <span>

#include "app/paint/brush/brush_settings.h"
#include "common/pixels/pixel_view.h"

// The views have one size. Only `pixels` must be there.
struct PaintTarget {
    PixelView pixels;
    MaskView protection;
    PixelView revealed;          // a mask that becomes 0 wherever paint lands
    ConstPixelView eraseSource;  // what Erase puts back; without it, Erase paints nothing
};

struct Ink {
    Bgr color;  // one-byte pixels take its first byte, however weak the sample
    // Rounds the colour's share of a sample up, so that weak stamps on top of each other do not drift towards black.
    bool roundUp = false;
};

struct PaintContext {
    PaintContext(const PaintTarget& target, Ink ink, BrushFunction function, ConstPixelView tip, int step);

    PaintTarget target;
    Rect bounds;   // nothing is painted outside this part of the target
    Rect touched;  // around all that has been painted

    ConstPixelView brushSource;  // the tip
    // One position in brushStep gets a stamp; stepCounter counts those since the last.
    int brushStep, stepCounter;

    Bgr paintColor;
    std::array<Bgr, 256> colourTables;  // the colour's share at each strength
    void (*blendRun)(const PaintContext&, Point start, std::span<const uint8_t> strengths);
};

// Paints a run of pixels, from `start` to the right, with one strength each; 0 leaves a pixel alone.
void BlendBrushRun(PaintContext& context, Point start, std::span<const uint8_t> strengths);

inline void BlendBrushPixel(PaintContext& context, Point at, uint8_t strength) {
    BlendBrushRun(context, at, {&strength, 1});
}
