#include "common/pixels/color_pixels.h"

#include "common/pixels/mask_runs.h"

ColorHistogram CountColorIndexes(ConstPixelView pixels, Progress progress) {
    const ProgressRun run(progress, pixels.height);
    ColorHistogram counts{};
    for (int y = 0; y < pixels.height; ++y, run.Step())
        for (uint8_t index : pixels.Row(y))
            ++counts[index];
    return counts;
}

uint8_t HighestIndex(ConstPixelView indexes) {
    uint8_t highest = 0;
    for (int y = 0; y < indexes.height && highest < UINT8_MAX; ++y)
        for (uint8_t index : indexes.Row(y))
            highest = std::max(highest, index);
    return highest;
}

void ShiftPixels(PixelView pixels, MaskView mask, ColorShift shift, uint8_t highest, Progress progress) {
    const auto shiftBytes = [=](std::span<uint8_t> bytes) {
        for (uint8_t& value : bytes)
            value = (value + static_cast<int>(shift)) & highest;
    };
    const ProgressRun run(progress, pixels.height);
    for (int y = 0; y < pixels.height; ++y, run.Step()) {
        if (!mask) {
            shiftBytes(pixels.Row(y));
            continue;
        }
        for (Span unmasked : UnmaskedRuns(mask.Row(y)))
            shiftBytes(pixels.Row(y, unmasked));
    }
}
