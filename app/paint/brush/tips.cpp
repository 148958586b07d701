/*
 * Builds a tip in two stages: first the strengths, faded from the soft sides inwards, then random
 * holes of 0. MakeTip draws circles, or shades a filled square or a stretched pen, while
 * MakeEdgeTip computes each pixel from its distance to the soft sides. Both take their strengths
 * from a Fade, and 0 is kept for pixels that are not painted.
 */
#include "app/paint/brush/tips.h"

#include <cstdlib>

#include "app/paint/brush/byte_canvas.h"
#include "common/pixels/gray_ramp.h"
#include "common/pixels/stepping.h"

namespace {

// The soft edge of a tip is made of bands one pixel wide, each a step stronger than the one outside it.
struct Fade {
    // `step` is the difference in strength between two bands; `intensity` is a percentage applied
    // to the result.
    int bands, step, intensity;

    // At least 1, because a weak pixel that fell to 0 would drop out of the shape.
    uint8_t Scaled(int strength) const { return static_cast<uint8_t>(std::max(strength * intensity / 100, 1)); }
    uint8_t Full() const { return Scaled(255); }
    uint8_t At(int depth) const { return Scaled(255 - std::max(bands - depth, 0) * step); }
};

Fade FadeOf(const BrushSettings& settings) {
    int bands = settings.hardness < maxBrushValue ? settings.size / 2 * (102 - settings.hardness) / 100 : 0;
    // An even side would have no middle left: at size 20 the deepest pixel has depth 9, so 10
    // bands would keep it below full strength.
    if (2 * bands == settings.size)
        --bands;
    // At full strength Darkness would change nothing.
    const int limit = settings.function == BrushFunction::Darkness ? maxBrushValue - 1 : maxBrushValue;
    // Dividing by one more than the bands keeps the outermost above 0. Size 20 and hardness 50
    // give 10 * 52 / 100 = 5 bands and a step of 42, so depth 0 has 255 - 5 * 42 = 45 before the
    // intensity.
    return {bands, 255 / (bands + 1), std::min(settings.intensity, limit)};
}

Dib AllocBrushMask(int side) {
    Dib tip = Dib::Allocate(side, side, 8);
    FillGrayRamp(tip.header.colors);
    return tip;
}

// How far in from the soft sides a pixel lies, in bands. Rows count from the bottom.
int DepthOf(Point at, int side, SoftSides sides) {
    const Point opposite = Point{side - 1, side - 1} - at;
    switch (sides) {
    case SoftSides::LeftAndRight: return std::min(at.x, opposite.x);
    case SoftSides::TopAndBottom: return std::min(at.y, opposite.y);
    case SoftSides::Right: return opposite.x / 2;
    case SoftSides::Left: return at.x / 2;
    case SoftSides::Bottom: return at.y / 2;
    default: return opposite.y / 2;
    }
}

// Fades the pixels that are not 0.
void ShadeSquare(PixelView tip, Fade fade) {
    // Depth is measured from the sides of the square, not from the outline of a custom pen.
    const int last = tip.width - 1;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x)
            if (uint8_t& strength = *tip.At(x, y))
                strength = fade.At(std::min({x, y, last - x, last - y}));
}

bool DrawCircles(PixelView tip, Fade fade) {
    ByteCanvas canvas(tip.Extent());
    if (!canvas)
        return false;
    // Goes from the outside in, as each smaller oval is drawn over the last. With 5 bands and a
    // step of 42 the strengths are 42, 84, 126, 168 and full, before the intensity.
    const int circles = std::max(fade.bands, 1);
    for (int i = 1; i <= circles; ++i) {
        const uint8_t strength = i < circles ? fade.Scaled(i * fade.step) : fade.Full();
        canvas.DrawOval(tip.Bounds().Grown(1 - i), strength, strength);
    }
    CopyPixels(canvas.Pixels(), tip);
    return true;
}

int RandomPosition(int side, int spread) {
    int position = std::rand() % side;
    position += std::rand() % (side + spread);
    return position - std::rand() % side;
}

void PunchHoles(PixelView tip, int opacity) {
    const int side = tip.width;
    // This is the number of tries for each spread. Size 20 at 10 below the highest opacity makes
    // 50 tries in each of 10 rounds, but those that miss the tip or hit a hole again change
    // nothing.
    const int holes = side * (maxBrushValue - opacity) / 4;
    for (int spread = 0; spread < side / 2; ++spread)
        for (int i = 0; i < holes; ++i)
            if (const Point at{RandomPosition(side, spread), RandomPosition(side, spread)}; tip.Bounds().Contains(at))
                *tip.At(at.x, at.y) = 0;
}

bool DrawShape(PixelView tip, const BrushSettings& settings, const Dib& customPen) {
    const bool shaped = settings.size > 1;
    if (shaped && settings.style == circleStyle)
        return DrawCircles(tip, FadeOf(settings));
    if (shaped && settings.style >= firstCustomStyle && customPen)
        StretchPixels(customPen.Pixels(), tip);
    else
        FillBytes(tip, 1);
    ShadeSquare(tip, FadeOf(settings));
    return true;
}

}  // namespace

Dib MakeTip(const BrushSettings& settings, const Dib& customPen) {
    Dib tip = AllocBrushMask(settings.size);
    if (!tip || !DrawShape(tip.Pixels(), settings, customPen))
        return {};
    // The holes come last, since drawing the circles would cover them.
    PunchHoles(tip.Pixels(), settings.opacity);
    return tip;
}

Dib MakeEdgeTip(const BrushSettings& settings, SoftSides sides) {
    Dib tip = AllocBrushMask(settings.size);
    if (!tip)
        return {};
    const Fade fade = FadeOf(settings);
    const PixelView pixels = tip.Pixels();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            *pixels.At(x, y) = fade.At(DepthOf({x, y}, settings.size, sides));
    PunchHoles(pixels, settings.opacity);
    return tip;
}
