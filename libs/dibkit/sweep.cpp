/*
 * Paints a gradient over a canvas, on all pixels or only on those that match, or do not match, the
 * transparent colour. LineColors first works out one colour for each column or row; DrawSweep then
 * looks up each pixel's colour by its position.
 */
#include "libs/dibkit/sweep.h"

#include "common/pixels/stepping.h"

namespace {

int GreatestRise(Bgr from, Bgr to) {
    return std::max({to.red - from.red, to.green - from.green, to.blue - from.blue});
}

// A channel that would pass its limit stays where it is: 250 with an increment of 10 and a limit
// of 255 remains 250.
Bgr NextColor(Bgr color, const Gradient& gradient) {
    for (auto channel : {&Bgr::red, &Bgr::green, &Bgr::blue})
        if (color.*channel + gradient.increment.*channel <= gradient.to.*channel)
            color.*channel += gradient.increment.*channel;
    return color;
}

// Spreads the gradient's steps over the lines, or the lines over the steps, whichever are more. Either way the first
// pass gets only the carry of their ratio, which is none.
std::vector<Bgr> LineColors(Gradient gradient, int lines, const ProgressRun& run) {
    if (GreatestRise(gradient.from, gradient.to) <= 0)
        std::swap(gradient.from, gradient.to);
    const int steps = GreatestRise(gradient.from, gradient.to);
    const bool moreSteps = steps > lines;
    DecimalAccumulator ratio(std::max(steps, lines), std::min(steps, lines));

    std::vector<Bgr> colors;
    Bgr color = gradient.from;
    // In the first pass the share is 0: with more steps it adds one line and does not advance the
    // colour, otherwise it adds no line and advances once.
    for (int share = ratio.Carry(); std::ssize(colors) < lines; share = ratio.Next()) {
        run.Step();
        colors.insert(colors.end(), moreSteps ? 1 : share, color);
        for (int step = 0; step < (moreSteps ? share : 1); ++step)
            color = NextColor(color, gradient);
    }
    // The last share can add more lines than are left.
    colors.resize(lines);
    return colors;
}

}  // namespace

void DrawSweep(const Canvas& canvas, const Sweep& sweep, Progress progress) {
    const ConstPixelView pixels = canvas.pixels;
    const bool byColumns = sweep.side == SweepSide::Left || sweep.side == SweepSide::Right;
    const int lines = byColumns ? pixels.width : pixels.height;

    const ProgressRun run(progress, lines);
    std::vector<Bgr> colors = LineColors(sweep.gradient, lines, run);
    // The colours are in order of rising column or row; turned round, the first one lands on the
    // last line.
    if (sweep.side == SweepSide::Right || sweep.side == SweepSide::Top)
        std::ranges::reverse(colors);

    WithPixelType(pixels, [&]<typename Pixel>(Pixel) {
        const Pixel transparent = PixelOf<Pixel>(sweep.transparent);
        for (int y = 0; y < pixels.height; ++y) {
            const std::span<const Pixel> row = pixels.RowOf<Pixel>(y);
            for (int x = 0; x < pixels.width; ++x) {
                const SweepArea area = row[x] == transparent ? SweepArea::Transparent : SweepArea::Opaque;
                if (sweep.area == area || sweep.area == SweepArea::All)
                    canvas.Paint(x, y, PixelOf<Pixel>(colors[byColumns ? x : y]));
            }
        }
    });
}
