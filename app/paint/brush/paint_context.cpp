/*
 * Turns runs of brush strengths, one byte a pixel, into changed pixels. The PaintContext
 * constructor picks one blend function for the brush function and pixel depth and works out the
 * colour's share for each strength. BlendBrushRun then cuts each run to the bounds, notes the
 * touched area, splits the run around masked pixels and calls the chosen function on what is left.
 */
#include "app/paint/brush/paint_context.h"

#include "common/pixels/mask_runs.h"

namespace {

// One byte of a pixel, with the same byte of the paint colour and that byte's share at this strength.
struct Channel {
    unsigned pixel, strength, color, share;
};

// The brush functions.

unsigned Normal(Channel c) {
    // Pixel 200, colour 100 and strength 128 give 99 + 50 = 149. A share that was rounded up can
    // push the sum to 256, hence the limit.
    return std::min((255 - c.strength) * c.pixel / 255 + c.share, 255u);
}

unsigned Color(Channel c) {
    // At strength 128 and colour 100 the level is 50 + 1 = 51: a pixel of 40 jumps to 51, and one
    // of 200 sinks by one to 199 with each pass.
    const unsigned level = c.strength * c.color / 255 + (c.strength != 255);
    return c.pixel <= level ? level : c.pixel - 1;
}

unsigned Density(Channel c) {
    // The strength counts twice here. At 128 with colour 100 the share is 50 and the level 25: a
    // pixel of 10 becomes 25, while brighter ones move one step towards the colour, 60 to 61 and
    // 200 to 199.
    const unsigned level = c.share * c.strength / 255;
    return c.pixel < level ? level : c.pixel + (c.pixel < c.color) - (c.pixel > c.color);
}

unsigned Static(Channel c) {
    // With share 50 and colour 100, a pixel of 40 becomes 50, 80 stays, and 200 drops to 199.
    return c.share >= c.pixel ? c.share : c.pixel - (c.pixel > c.color);
}

unsigned Darkness(Channel c) {
    // The paint colour plays no part. Full strength leaves the pixel as it is and lower strengths
    // darken it: 200 at 128 becomes 100.
    return c.pixel * c.strength / 255;
}

unsigned Brightness(Channel c) {
    return std::min(c.pixel + c.strength, 255u);
}

template <unsigned (*function)(Channel)>
void BlendColors(const PaintContext& context, Point start, std::span<const uint8_t> strengths) {
    const std::span<Bgr> pixels = context.target.pixels.RowOf<Bgr>(start.y).subspan(start.x);
    const Bgr color = context.paintColor;
    for (size_t i = 0; i < strengths.size(); ++i) {
        const uint8_t strength = strengths[i];
        // Strength 0 means that the brush does not reach this pixel. Without the skip, Darkness
        // would turn it black and Color would still shift it by one.
        if (strength == 0)
            continue;
        const Bgr pixel = pixels[i], share = context.colourTables[strength];
        pixels[i].blue = function({pixel.blue, strength, color.blue, share.blue});
        pixels[i].green = function({pixel.green, strength, color.green, share.green});
        pixels[i].red = function({pixel.red, strength, color.red, share.red});
    }
}

void SetWherePainted(uint8_t* bytes, uint8_t value, std::span<const uint8_t> strengths) {
    for (size_t i = 0; i < strengths.size(); ++i)
        bytes[i] = strengths[i] ? value : bytes[i];
}

void SetIndexes(const PaintContext& context, Point start, std::span<const uint8_t> strengths) {
    // An indexed picture cannot mix colours, so any strength above 0 stores the full index, which
    // is carried in the blue byte.
    SetWherePainted(context.target.pixels.At(start.x, start.y), context.paintColor.blue, strengths);
}

void Restore(const PaintContext& context, Point start, std::span<const uint8_t> strengths) {
    const PaintTarget& target = context.target;
    for (Span run : MaskedRuns(strengths)) {
        const Rect part{start.x + run.begin, start.y, run.Length(), 1};
        // Erasing ignores how strong the brush is: each pixel that it reaches is copied back
        // whole.
        CopyPixels(target.eraseSource.Part(part), target.pixels.Part(part));
    }
}

auto ChooseBlend(BrushFunction function, int bytesPerPixel) {
    // Erase is let through because it copies whole pixels and works at either depth; the colour
    // functions need three bytes a pixel.
    if (bytesPerPixel == 1 && function != BrushFunction::Erase)
        return &SetIndexes;
    switch (function) {
    case BrushFunction::Color: return &BlendColors<Color>;
    case BrushFunction::Density: return &BlendColors<Density>;
    case BrushFunction::Static: return &BlendColors<Static>;
    case BrushFunction::Darkness: return &BlendColors<Darkness>;
    case BrushFunction::Brightness: return &BlendColors<Brightness>;
    case BrushFunction::Erase: return &Restore;
    default: return &BlendColors<Normal>;
    }
}

std::array<Bgr, 256> SharesOf(Ink ink) {
    std::array<Bgr, 256> shares;
    for (int strength = 0; strength < 256; ++strength) {
        const auto share = [&](int component) {
            const int exact = strength * component / 255;
            // For component 100 at strength 128 the share is 50, or 51 when rounding up. At full
            // strength nothing is added, so 100 stays 100, but a component of 0 is raised to 1.
            return ClampToByte(ink.roundUp ? std::max(exact, 1) + (strength != 255) : exact);
        };
        shares[strength] = {share(ink.color.blue), share(ink.color.green), share(ink.color.red)};
    }
    return shares;
}

void BlendOpenRun(const PaintContext& context, Point start, std::span<const uint8_t> strengths) {
    context.blendRun(context, start, strengths);
    // Painted pixels are also opened in the mask to be revealed, at whatever strength.
    if (context.target.revealed)
        SetWherePainted(context.target.revealed.At(start.x, start.y), 0, strengths);
}

}  // namespace

// Erasing without a source to copy from gets empty bounds, so every run is dropped before Restore
// could read the source.
PaintContext::PaintContext(const PaintTarget& target, Ink ink, BrushFunction function, ConstPixelView tip, int step)
    : target(target),
      bounds(function == BrushFunction::Erase && !target.eraseSource ? Rect{} : target.pixels.Bounds()),
      brushSource(tip),
      brushStep(step),
      stepCounter(tip.width),
      paintColor(ink.color),
      colourTables(SharesOf(ink)),
      blendRun(ChooseBlend(function, target.pixels.bytesPerPixel)) {}

void BlendBrushRun(PaintContext& context, Point start, std::span<const uint8_t> strengths) {
    const Rect run = Intersection(Rect::At(start, {static_cast<int>(strengths.size()), 1}), context.bounds);
    if (run.Empty())
        return;
    context.touched = Union(context.touched, run);
    // The strengths must lose what the run lost: a run of 10 starting at x = -3 keeps 7 pixels and
    // begins at strength 3.
    strengths = strengths.subspan(run.x - start.x, run.width);

    const MaskView& protection = context.target.protection;
    if (!protection)
        return BlendOpenRun(context, run.Origin(), strengths);
    // Open spans count from run.x, as do the strengths after the cut above, so the same offset
    // serves for both.
    for (Span open : UnmaskedRuns(protection.Row(run.y, {run.x, run.Right()})))
        BlendOpenRun(context, {run.x + open.begin, run.y}, strengths.subspan(open.begin, open.Length()));
}
