/*
 * Paints by positions: WalkSegment lists the pixels of a segment, CompletesStep counts each
 * against the brush's step, and those that complete one get a stamp or a burst of spray. The
 * counter lives in the context, so the spacing goes on across calls that share it.
 */
#include "app/paint/brush/strokes.h"

#include <cstdlib>

namespace {

// With a step of 3 and the counter at 1, two positions raise it to 3, and the third paints and
// sets it back to 1.
bool CompletesStep(PaintContext& context) {
    const bool complete = context.stepCounter >= context.brushStep;
    context.stepCounter = complete ? 1 : context.stepCounter + 1;
    return complete;
}

void StampStep(PaintContext& context, Point corner) {
    if (!CompletesStep(context))
        return;
    const Rect area = Intersection(Rect::At(corner, context.brushSource.Extent()), context.bounds);
    // Clips the rows, but passes each run at full width. With bounds from 0, a corner at y = -2
    // starts with the tip's row 2.
    for (int y = area.y; y < area.Bottom(); ++y)
        BlendBrushRun(context, {corner.x, y}, context.brushSource.Row(y - corner.y));
}

int SprayPoints(int opacity, int size) {
    if (opacity < 4)
        return 1;
    const int points = opacity * size / 100;
    return opacity < 20 ? points / 3 : opacity < 50 ? points / 2 : points;
}

// Size 10 and spread 4 give 0 to 13 less 0 to 4, so -4 to 13. A size below 2 would divide by 0;
// Spray's outer loop does not run for one.
int RandomOffset(int size, int spread) {
    const int offset = std::rand() % (size + spread);
    return offset - std::rand() % (size / 2);
}

bool LetsThrough(ConstPixelView texture, Point at) {
    return !texture || *texture.At(at.x % texture.width, at.y % texture.height) == 1;
}

void Spray(PaintContext& context, Point corner, int sprayPoints, ConstPixelView texture) {
    // Unlike a stamp, the spray shows its tip upside down.
    const ConstPixelView tip = context.brushSource.TopDown();
    for (int spread = 0; spread < tip.width / 2; ++spread)
        for (int i = 0; i < sprayPoints; ++i) {
            const Point offset{RandomOffset(tip.width, spread), RandomOffset(tip.width, spread)};
            const Point at = corner + offset;
            // The bounds come before the texture, whose remainders would be negative for a point
            // left of or above the target.
            if (tip.Bounds().Contains(offset) && context.bounds.Contains(at) && LetsThrough(texture, at))
                BlendBrushPixel(context, at, *tip.At(offset.x, offset.y));
        }
}

}  // namespace

std::vector<Point> WalkSegment(Point from, Point to) {
    if (to.x <= from.x)
        std::swap(from, to);
    const int columns = to.x - from.x + 1, rows = std::abs(to.y - from.y) + 1;
    const Point across{1, 0}, along{0, to.y < from.y ? -1 : 1};
    const auto [majorStep, minorStep] = columns > rows ? std::pair(across, along) : std::pair(along, across);
    const auto [minorCount, majorCount] = std::minmax(columns, rows);
    // From (0, 0) to (6, 2) there are 7 columns and 3 rows, so the ratio is 2.33 and the rows get
    // 2, 2 and 3 pixels.
    const auto ratio = static_cast<float>(static_cast<double>(majorCount) / minorCount);

    std::vector<Point> points;
    points.reserve(majorCount);
    Point at = from;
    float sum = 0;
    for (int minor = 1; minor <= minorCount; ++minor, at = at + minorStep)
        // The last stretch runs to the end even when the rounded ratio has left the sum a little short.
        for (sum += ratio; (sum >= 1 || minor == minorCount) && std::ssize(points) < majorCount; sum -= 1) {
            points.push_back(at);
            at = at + majorStep;
        }
    return points;
}

void StampBrushAt(PaintContext& context, Point center) {
    StampStep(context, center - TipCenter(context.brushSource));
}

void StrokeBrushLine(PaintContext& context, Point from, Point to, Point anchor) {
    for (Point at : WalkSegment(from, to))
        StampStep(context, at - anchor);
}

void SprayAirBrushLine(PaintContext& context, Point from, Point to, int opacity, ConstPixelView texture) {
    const int sprayPoints = SprayPoints(opacity, context.brushSource.width);
    for (Point at : WalkSegment(from, to))
        if (CompletesStep(context))
            Spray(context, at - TipCenter(context.brushSource), sprayPoints, texture);
}
