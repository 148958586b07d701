/*
 * Paints a run within one row, skipping masked pixels or marking those it paints.
 */
#include "libs/dibkit/canvas.h"

#include "common/pixels/mask_runs.h"

void Canvas::Paint(int y, Span run, Bgr color) const {
    const auto fill = [&](int offset, int length) {
        FillPixels(pixels.Part({run.begin + offset, y, length, 1}), color);
    };
    if (mask && !mark) {
        // These spans count from the run's start: 2 in a run from 10 is x = 12.
        for (Span open : UnmaskedRuns(mask.Row(y, run)))
            fill(open.begin, open.Length());
        return;
    }
    fill(0, run.Length());
    if (mask)
        std::ranges::fill(mask.Row(y, run), *mark);
}
