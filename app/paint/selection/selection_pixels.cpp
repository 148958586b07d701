/*
 * Copies, fills, blends, masks and scales the pixels of a selection, run by run rather than pixel
 * by pixel. One walker finds the runs that two masks both leave clear, and a second one cuts such
 * a run wherever the transparent colour turns up. DrawSelectionPixels chains the two and writes
 * its result to the layer and then to the display. Nothing is kept between calls: the functions
 * work straight on the memory of the views they are given, and only StretchSelection allocates a
 * picture.
 */
#include "app/paint/selection/selection_pixels.h"

#include "common/pixels/mask_runs.h"
#include "common/pixels/stepping.h"

namespace {

// Calls `work(y, run)` for each run of pixels that neither mask has set.
void ForEachUnmaskedRun(MaskView first, MaskView second, auto work) {
    // The second mask is searched only inside a free run of the first, so its runs count from
    // outer.begin: outer 10 to 20 with inner 3 to 5 gives 13 to 15.
    for (int y = 0; y < first.height; ++y)
        for (Span outer : UnmaskedRuns(first.Row(y)))
            for (Span inner : UnmaskedRuns(second.Row(y, outer)))
                work(y, Span{outer.begin + inner.begin, outer.begin + inner.end});
}

// Calls `work` for each part of a run that is free of the transparent colour.
void ForEachOpaqueRun(ConstPixelView pixels, int y, Span run, Bgr transparent, auto work) {
    // A palette image compares the index with the first byte of the colour, a 24-bit image the
    // whole colour.
    const auto isTransparent = [&](int x) {
        return pixels.bytesPerPixel == 1 ? *pixels.At(x, y) == transparent.blue
                                         : pixels.RowOf<Bgr>(y)[x] == transparent;
    };
    // The outer ++x steps over the transparent pixel that stopped the inner loop. A run 0 to 5
    // with such a pixel at 2 gives 0 to 2 and 3 to 5.
    for (int x = run.begin; x < run.end; ++x) {
        const int begin = x;
        while (x < run.end && !isTransparent(x))
            ++x;
        if (x > begin)
            work(y, Span{begin, x});
    }
}

void AddBackground(std::span<const uint8_t> source, std::span<const uint8_t> background, std::span<uint8_t> target,
                   uint8_t level) {
    // The sum is formed as an int before it is clamped. At level 128, source 200 over background
    // 100 gives 200 + 50 = 250, while over 200 it would reach 300.
    for (size_t i = 0; i < target.size(); ++i)
        target[i] = ClampToByte(source[i] + background[i] * level / 255);
}

void LimitIndexes(std::span<const uint8_t> source, std::span<uint8_t> target, uint8_t highest) {
    std::ranges::transform(source, target.begin(), [=](uint8_t index) { return std::min(index, highest); });
}

}  // namespace

void CopyUnmasked(ConstPixelView source, PixelView target, MaskView first, MaskView second) {
    ForEachUnmaskedRun(first, second,
                       [&](int y, Span run) { std::ranges::copy(source.Row(y, run), target.At(run.begin, y)); });
}

void FillUnmasked(PixelView target, Bgr color, MaskView first, MaskView second) {
    ForEachUnmaskedRun(first, second, [&](int y, Span run) {
        FillPixels(target.Part({run.begin, y, run.Length(), 1}), color);
    });
}

// Only sets pixels and never clears one, so several masks can be added in turn.
void AddMask(MaskView source, PixelView target) {
    for (int y = 0; y < source.height; ++y)
        for (Span run : MaskedRuns(source.Row(y)))
            std::ranges::fill(target.Row(y, run), outsideSelection);
}

void DrawSelectionPixels(ConstPixelView pixels, MaskView mask, const SelectionLook& look, PixelView layer,
                         PixelView display, MaskView protection) {
    // AddBackground reads the display as it was before this selection was drawn, so the copy into
    // the display has to come last.
    const auto draw = [&](int y, Span run) {
        const auto source = pixels.Row(y, run);
        const auto target = layer.Row(y, run), shown = display.Row(y, run);
        if (pixels.bytesPerPixel == 1)
            LimitIndexes(source, target, look.highestIndex);
        else if (look.fadeLevel > 0)
            AddBackground(source, shown, target, static_cast<uint8_t>(look.fadeLevel));
        else
            std::ranges::copy(source, target.data());
        std::ranges::copy(target, shown.data());
    };
    if (!look.transparent)
        return ForEachUnmaskedRun(mask, protection, draw);
    ForEachUnmaskedRun(mask, protection,
                       [&](int y, Span run) { ForEachOpaqueRun(pixels, y, run, *look.transparent, draw); });
}

void DarkenPixels(ConstPixelView source, PixelView target, int level) {
    // The counterpart of AddBackground. At level 55 a value of 100 becomes 78, and a background of
    // 100 adds 21, which makes 99 because both divisions round down.
    const auto kept = static_cast<uint8_t>(255 - level);
    for (int y = 0; y < source.height; ++y)
        std::ranges::transform(source.Row(y), target.At(0, y),
                               [=](uint8_t value) { return static_cast<uint8_t>(value * kept / 255); });
}

Rect UnmaskedBounds(MaskView mask) {
    Rect bounds;
    // Grows by one-row rectangles: runs 4 to 7 on row 2 and 2 to 5 on row 3 give x 2 to 7 and y 2
    // to 4.
    for (int y = 0; y < mask.height; ++y)
        for (Span run : UnmaskedRuns(mask.Row(y)))
            bounds = Union(bounds, {run.begin, y, run.Length(), 1});
    return bounds;
}

Picture StretchSelection(const Picture& source, Size size) {
    Picture result = Picture::Like(source.dib.header, size);
    if (!result)
        return {};
    // Pixels and mask are sampled with the same steps, so the edge of the mask stays on the pixels
    // it belonged to.
    const std::vector<int> columns = DecimalSteps(source.Extent().width, size.width);
    const std::vector<int> rows = DecimalSteps(source.Extent().height, size.height);
    SamplePixels(source.Pixels(), result.Pixels(), columns, rows);
    SamplePixels(source.Mask(), result.Mask(), columns, rows);
    return result;
}
