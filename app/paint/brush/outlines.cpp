/*
 * Works out which pixels an outline covers and passes them to the brush. Frame bands are computed
 * directly from the box and the tip, row by row or column by column. Ellipses are first drawn by
 * the system as marks of 0 and 1 on a ByteCanvas, whose marked runs are then filled or stamped.
 * Everything is cut to the context's bounds or the target before it is painted.
 */
#include "app/paint/brush/outlines.h"

#include <vector>

#include "app/paint/brush/byte_canvas.h"
#include "app/paint/brush/strokes.h"
#include "common/pixels/mask_runs.h"

namespace {

// Of two opposite bands that meet, the top or left one takes the middle.
int BandDepth(int tipSide, int boxSide, bool takesMiddle) {
    // With a tip 10 deep and a box 7 high, the top band gets 7 / 2 + 1 = 4 rows and the bottom
    // band 3.
    return std::min(tipSide, boxSide / 2 + takesMiddle);
}

void PaintLevelBand(PaintContext& context, Rect box, bool top) {
    const ConstPixelView tip = context.brushSource;
    std::vector<uint8_t> strengths;
    int column = 0;
    for (int i = 0; i < BandDepth(tip.height, box.height, top); ++i) {
        const int y = top ? box.y + i : box.Bottom() - 1 - i;
        // The corner pixels belong to the upright bands. In a box 10 wide at x = 0, row 0 runs
        // from 1 to 8 and row 1 from 2 to 7, while column 0 is left whole and column 1 starts at
        // row 1. No diagonal pixel is blended twice that way.
        const Rect run = Intersection({box.x + i + 1, y, box.width - 2 * (i + 1), 1}, context.bounds);
        strengths.resize(run.width);
        for (uint8_t& strength : strengths)
            strength = *tip.At(column++ % tip.width, i);
        BlendBrushRun(context, run.Origin(), strengths);
    }
}

void PaintUprightBand(PaintContext& context, Rect box, bool left) {
    const ConstPixelView tip = context.brushSource;
    int row = 0;
    for (int j = 0; j < BandDepth(tip.width, box.width, left); ++j) {
        const int x = left ? box.x + j : box.Right() - 1 - j;
        const Rect run = Intersection({x, box.y + j, 1, box.height - 2 * j}, context.bounds);
        for (int y = run.y; y < run.Bottom(); ++y)
            BlendBrushPixel(context, {x, y}, *tip.At(j, row++ % tip.height));
    }
}

void FillRun(const EllipseFill& fill, Point start, int length) {
    const auto paint = [&](Span part) {
        FillPixels(fill.pixels.Part({start.x + part.begin, start.y, part.Length(), 1}), fill.color);
    };
    if (!fill.protection)
        return paint({0, length});
    // The spans count from start.x, where the mask row was cut, and not from the left edge of the
    // target.
    for (Span open : UnmaskedRuns(fill.protection.Row(start.y, {start.x, start.x + length})))
        paint(open);
}

// `marks` is top-down, lies at `origin` in the target, and is 0 but for the pixels to paint.

void FillMarked(const EllipseFill& fill, ConstPixelView marks, Point origin) {
    for (int y = 0; y < marks.height; ++y)
        for (Span run : MaskedRuns(marks.Row(y)))
            FillRun(fill, origin + Point{run.begin, y}, run.Length());
}

void StampMarked(PaintContext& context, ConstPixelView marks, Point origin) {
    for (int y = marks.height - 1; y >= 0; --y)
        for (Span run : MaskedRuns(marks.Row(y)))
            for (int x = run.begin; x < run.end; ++x)
                StampBrushAt(context, origin + Point{x, y});
}

}  // namespace

void PaintFrameBand(PaintContext& context, Rect box, FrameSide side) {
    if (side == topSide || side == bottomSide)
        PaintLevelBand(context, box, side == topSide);
    else
        PaintUprightBand(context, box, side == leftSide);
}

bool PaintEllipse(PaintContext& context, Rect box, const std::optional<EllipseFill>& fill) {
    const Rect area = Intersection(box, context.target.pixels.Bounds());
    // An ellipse wholly off the target is no failure, so the caller goes on as if it had been
    // painted.
    if (area.Empty())
        return true;
    ByteCanvas canvas(area.Extent());
    if (!canvas)
        return false;

    // The canvas covers just the visible part. A box at x = -20 that is 100 wide, on a target 50
    // wide, needs a canvas of 50, with the oval drawn at -20 in it.
    const Rect oval = box.Moved(Point{} - area.Origin());
    if (fill) {
        // The outline is marked 0, which leaves those pixels to the stamps.
        canvas.DrawOval(oval, 0, 1);
        FillMarked(*fill, canvas.Pixels().TopDown(), area.Origin());
        // The fill goes around the brush functions, so its area must be added by hand or the
        // caller would not composite it.
        context.touched = Union(context.touched, area);
    }
    // The same oval is drawn over the first one, and its inside of 0 wipes out the fill marks.
    canvas.DrawOval(oval, 1, 0);
    StampMarked(context, canvas.Pixels().TopDown(), area.Origin());
    return true;
}

bool MaskEllipse(PixelView mask) {
    ByteCanvas canvas(mask.Extent());
    if (!canvas)
        return false;
    canvas.DrawOval(mask.Bounds(), 1, 1);
    // The marks are turned round because a 0 in a mask means an open pixel.
    for (int y = 0; y < mask.height; ++y)
        std::ranges::transform(canvas.Pixels().Row(y), mask.At(0, y), [](uint8_t inside) { return !inside; });
    return true;
}
