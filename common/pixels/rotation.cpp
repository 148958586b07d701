// The turned picture is drawn as slanted rows. All of them follow the staircase of one side of the turned outline, each
// one line further on, and run from the second side to the third. Points count rows from the bottom, as buffers do.
#include "common/pixels/rotation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>

#include "common/pixels/stepping.h"

namespace {

// How the rows are laid for an eighth of a turn.
struct Sector {
    Point corner;         // of the source, as 0 or 1 each way: where the first row starts
    Point along, across;  // in the source: from one pixel of a row to the next, and from one row to the next
    bool upright;         // rows run up the canvas and follow each other leftwards; otherwise rightwards and upwards
    bool looksAhead;      // a step of the staircase is widened before it comes, and not after
    FloatAccumulator::Carry acrossCarry = FloatAccumulator::prompt;
};

constexpr Sector sectors[] = {
    {{0, 0}, {1, 0}, {0, 1}, false, true},    {{1, 0}, {0, 1}, {-1, 0}, false, false},
    {{1, 1}, {-1, 0}, {0, -1}, true, false},  {{1, 1}, {-1, 0}, {0, -1}, false, false},
    {{1, 1}, {-1, 0}, {0, -1}, false, false}, {{0, 1}, {0, -1}, {1, 0}, false, false},
    {{0, 0}, {1, 0}, {0, 1}, true, false},    {{0, 0}, {1, 0}, {0, 1}, false, false, FloatAccumulator::late},
};

constexpr int halfTurn = fullTurn / 2, quarterTurn = fullTurn / 4, sectorAngle = fullTurn / std::ssize(sectors);

// Its last digit decides on which pixel some corners fall.
constexpr float roughPi = 3.141592f;

// The canvas is drawn in strips of so many places along the rows, which keeps the lines in use in the cache.
constexpr int stripWidth = 384;

// Less than a full turn, and not 0. An angle on a boundary belongs to the sector that is nearer to 0.
const Sector& SectorOf(int angle) {
    const int index = (std::abs(angle) - 1) / sectorAngle;
    return sectors[angle > 0 ? index : std::ssize(sectors) - 1 - index];
}

constexpr Point operator*(Point direction, int times) {
    return {direction.x * times, direction.y * times};
}

constexpr Point ProjectPoint(Point point) {
    return {point.x * 2 / 3, point.y * 2 / 3};
}

// Where a corner of the source, given as 0 or 1 each way, comes to lie relative to the others.
Point TurnCorner(Point corner, Size size, int angle) {
    if (angle % quarterTurn == 0) {
        Point point{corner.x * size.width, corner.y * size.height};
        for (int turned = 0; turned < angle; turned += quarterTurn)
            point = {point.y, -point.x};
        return point;
    }
    // About the middle, at one and a half times the size, which ProjectPoint takes back.
    const auto fromMiddle = [](int length, int end) {
        return static_cast<float>((length - length / 4) * (2 * end - 1));
    };
    const float x = fromMiddle(size.width, corner.x), y = fromMiddle(size.height, corner.y);
    const float radians = static_cast<float>(angle) * roughPi / halfTurn;
    const auto sine = static_cast<float>(std::sin(double{radians})),
               cosine = static_cast<float>(std::cos(double{radians}));
    return ProjectPoint({static_cast<int>(y * sine + x * cosine), static_cast<int>(y * cosine - x * sine)});
}

// The lengths of the runs of a line that goes `major` pixels one way and `minor` pixels the other.
std::vector<int> LineRuns(int major, int minor) {
    if (minor == 0)
        return {major + 1};
    const int whole = major / minor, rest = major % minor;
    const bool odd = whole % 2 != 0;
    std::vector<int> runs{whole / 2 + (odd || rest != 0)};
    for (int error = rest - 2 * minor + odd * minor; std::ssize(runs) < minor;) {
        error += 2 * rest;
        runs.push_back(whole + (error > 0));
        error -= error > 0 ? 2 * minor : 0;
    }
    runs.push_back(whole / 2 + 1);
    return runs;
}

// One point for each step of the longer axis, both ends included. They are the same points from either end.
std::vector<Point> RasterizeEdge(Point from, Point to) {
    std::vector<Point> points;
    if (to.y < from.y) {
        points = RasterizeEdge(to, from);
        std::ranges::reverse(points);
        return points;
    }
    const int width = std::abs(to.x - from.x), height = to.y - from.y;
    const Point sideways{to.x < from.x ? -1 : 1, 0}, up{0, 1};
    const Point major = width > height ? sideways : up, minor = width > height ? up : sideways;
    for (int run : LineRuns(std::max(width, height), std::min(width, height))) {
        for (; run > 0; --run, from = from + major)
            points.push_back(from);
        from = from + minor;
    }
    return points;
}

// A side of the outline on the canvas. The x of its points is a place along the rows, and their y is a line.
struct Edge {
    std::vector<Point> points;

    // A row reaches along no further than the side does. The checked build of the tests turns pictures of many sizes
    // through every sector to hold each index to that.
    Point operator[](int index) const { return points[index]; }
};

struct Outline {
    Size canvas;
    Edge stairs, starts, ends;
};

Outline TurnOutline(Size size, int angle, const Sector& sector) {
    const auto turn = [&](Point offset) { return TurnCorner(sector.corner + offset, size, angle); };
    const Point first = turn({}), second = turn(sector.along), third = turn(sector.across),
                fourth = turn(sector.along + sector.across);
    const auto [left, right] = std::minmax({first.x, second.x, third.x, fourth.x});
    const auto [bottom, top] = std::minmax({first.y, second.y, third.y, fourth.y});
    const Size canvas{std::max(right - left, 1), std::max(top - bottom, 1)};

    const auto edge = [&](Point from, Point to) {
        std::vector<Point> points = RasterizeEdge(from, to);
        for (Point& point : points)
            point =
                sector.upright ? Point{point.y - bottom, left + canvas.width - point.x} : point - Point{left, bottom};
        return Edge{points};
    };
    return {canvas, edge(first, second), edge(first, third), edge(second, fourth)};
}

struct Row {
    Span places;
    int line;               // how far it lies beyond the staircase
    Point source;           // of its first pixel
    const int* alongSteps;  // one for each place
};

// The line of each place of the staircase, counted from its first.
std::vector<int> StairLines(const Edge& stairs) {
    std::vector<int> lines;
    for (const Point point : stairs.points)
        lines.push_back(point.y);
    return lines;
}

// Copies single pixels with their mask bytes onto the canvas. An upright one lays the places along the canvas's
// columns and counts the lines from its right-hand side. The outside of a selection is not copied.
template <typename PixelType, bool uprightCanvas, bool skipsMaskedPixels>
struct Plotter {
    using Pixel = PixelType;
    static constexpr bool upright = uprightCanvas, skipsMasked = skipsMaskedPixels;

    ConstPixelView source, sourceMask;
    PixelView target, targetMask;

    bool Copies(Point from) const {
        return source.Bounds().Contains(from) && !(skipsMasked && *sourceMask.At(from.x, from.y));
    }

    // The places and lines that lie on the canvas.
    Span Places() const { return {0, upright ? target.height : target.width}; }
    Span Lines() const { return upright ? Span{1, target.width + 1} : Span{0, target.height}; }

    // Lines `first` to `last` of the place, which both lie on the canvas.
    void Plot(int place, int first, int last, Pixel pixel, uint8_t masked) const {
        const Point at = upright ? Point{target.width - first, place} : Point{place, first};
        uint8_t *pixels = target.At(at.x, at.y), *mask = targetMask.At(at.x, at.y);
        const ptrdiff_t pixelStep = upright ? -ptrdiff_t{sizeof pixel} : target.stride;
        const ptrdiff_t maskStep = upright ? -1 : targetMask.stride;
        for (int line = first; line <= last; ++line, pixels += pixelStep, mask += maskStep) {
            std::memcpy(pixels, &pixel, sizeof pixel);
            *mask = masked;
        }
    }
};

// `nextLines` has, for each place of the strip, the line after those that earlier rows have reached there.
template <typename Plotter>
void DrawRow(const Plotter& plotter, const Sector& sector, std::span<const int> stairLines, const Row& row, Span strip,
             std::span<int> nextLines) {
    constexpr bool upright = Plotter::upright, skipsMasked = Plotter::skipsMasked;
    const Span lines = plotter.Lines();
    const int begin = std::max({row.places.begin, strip.begin, plotter.Places().begin});
    const int end = std::min({row.places.end, strip.end, plotter.Places().end});
    for (int place = begin; place < end; ++place) {
        const int index = place - row.places.begin, stair = stairLines[index], line = stair + row.line;
        const Point from = row.source + sector.along * row.alongSteps[index];

        // At a step the pixel takes its neighbour's line too, or the rows would touch only at their corners.
        int first = line, last = line;
        if (index > 0) {
            const int rise = stairLines[sector.looksAhead ? index + 1 : index - 1] - stair;
            if (rise != 0 && plotter.Copies(from + (upright ? Point{-rise, 0} : Point{0, rise})))
                (rise < 0 ? first : last) += rise;
        }
        // Near the outline that is not enough to close every gap to the row before.
        first = std::min(first, std::exchange(nextLines[place - strip.begin], last + 1));

        const uint8_t masked = *plotter.sourceMask.At(from.x, from.y);
        if (skipsMasked && masked)
            continue;
        typename Plotter::Pixel pixel;
        std::memcpy(&pixel, plotter.source.At(from.x, from.y), sizeof pixel);
        first = std::max(first, lines.begin);
        last = std::min(last, lines.end - 1);
        if (first <= last)
            plotter.Plot(place, first, last, pixel, masked);
    }
}

// Draws the canvas strip by strip, each with all rows in their order.
template <typename Plotter>
void DrawRows(const Plotter& plotter, const Sector& sector, std::span<const int> stairLines,
              std::span<const Row> rows) {
    const Span places = plotter.Places();
    for (int place = places.begin; place < places.end; place += stripWidth) {
        std::vector<int> nextLines(stripWidth, INT_MAX);
        for (const Row& row : rows)
            DrawRow(plotter, sector, stairLines, row, {place, place + stripWidth}, nextLines);
    }
}

// The rows point into `alongSteps`, which gets a table for each length that they have.
std::vector<Row> LayRows(Size size, const Sector& sector, const Outline& outline,
                         std::map<int, std::vector<int>>& alongSteps) {
    const auto lengthOf = [=](Point direction) { return direction.x != 0 ? size.width : size.height; };
    const Point corner{sector.corner.x * (size.width - 1), sector.corner.y * (size.height - 1)};
    const int rowCount = std::max(outline.starts.points.back().y - outline.starts[0].y, 1);

    std::vector<Row> rows;
    for (int acrossStep : NearestSteps(lengthOf(sector.across), rowCount, sector.acrossCarry)) {
        const int index = static_cast<int>(rows.size()), start = outline.starts[index].x;
        const int length = std::max(outline.ends[index].x - start, 1);
        std::vector<int>& steps = alongSteps[length];
        if (steps.empty())
            steps = NearestSteps(lengthOf(sector.along), length);
        rows.push_back({{start, start + length}, index, corner + sector.across * acrossStep, steps.data()});
    }
    return rows;
}

}  // namespace

Picture RotatePicture(const Picture& source, MaskKind mask, int angle) {
    angle %= fullTurn;
    if (angle == 0)
        return source.Clone();
    if (angle < 0 && angle % quarterTurn == 0)
        angle += fullTurn;

    const Sector& sector = SectorOf(angle);
    const Outline outline = TurnOutline(source.Extent(), angle, sector);
    Picture result = BlankCanvas(source, mask, outline.canvas);
    if (!result)
        return {};

    std::map<int, std::vector<int>> alongSteps;
    const std::vector<Row> rows = LayRows(source.Extent(), sector, outline, alongSteps);
    const std::vector<int> stairLines = StairLines(outline.stairs);
    WithPixelType(source.Pixels(), [&]<typename Pixel>(Pixel) {
        const auto draw = [&]<bool upright, bool skipsMasked>(std::bool_constant<upright>,
                                                              std::bool_constant<skipsMasked>) {
            const Plotter<Pixel, upright, skipsMasked> plotter{source.Pixels(), source.Mask(), result.Pixels(),
                                                               result.Mask()};
            DrawRows(plotter, sector, stairLines, rows);
        };
        const auto withMask = [&](auto upright) {
            mask == MaskKind::Selection ? draw(upright, std::true_type{}) : draw(upright, std::false_type{});
        };
        sector.upright ? withMask(std::true_type{}) : withMask(std::false_type{});
    });
    return result;
}

Picture BlankCanvas(const Picture& source, MaskKind mask, Size size) {
    Picture canvas = Picture::Like(source.dib.header, size);
    if (canvas && mask == MaskKind::Selection)
        FillBytes(canvas.Mask(), 1);
    return canvas;
}
