#include "app/shell/document/blend.h"

#include <array>
#include <cstring>

#include "common/pixels/mask_runs.h"

namespace {

// In 16 bits throughout, so that the compiler mixes eight bytes at a time.
void Mix(std::span<const uint8_t> over, int percent, std::span<uint8_t> target) {
    const uint16_t weight = percent, rest = 100 - percent;
    for (size_t i = 0; i < target.size(); ++i)
        target[i] = static_cast<uint16_t>(over[i] * weight + target[i] * rest) / 100;
}

void MixColor(Bgr color, int percent, std::span<uint8_t> target) {
    std::array<Bgr, 64> pattern;
    std::fill_n(pattern.begin(), std::min(pattern.size(), target.size() / sizeof color), color);
    const std::span bytes(reinterpret_cast<const uint8_t*>(pattern.data()), sizeof pattern);
    for (size_t done = 0; done < target.size(); done += bytes.size())
        Mix(bytes, percent, target.subspan(done, std::min(bytes.size(), target.size() - done)));
}

void DrawMainLayer(const BlendSource& main, int y, Span run, PixelView target) {
    if (main.pixels.data != target.data)
        std::memcpy(target.At(run.begin, y), main.pixels.At(run.begin, y), target.Row(y, run).size());
    if (main.look.layerPercent > 0 && target.bytesPerPixel == 3)
        MixColor(main.look.layerBackColor, main.look.layerPercent, target.Row(y, run));
}

void DrawUpperLayer(const BlendSource& layer, int y, Span run, bool markMask, PixelView target) {
    const int percent = layer.look.layerPercent;
    if (percent == 0)
        return;
    const auto mask = layer.mask.Row(y).first(run.end);
    for (Span open : MaskRuns{mask, false, NextMaskRun(mask, run.begin, false)})
        Mix(layer.pixels.Row(y, open), percent, target.Row(y, open));
    if (markMask && layer.look.maskMode == MaskMode::Colored)
        for (Span hidden : MaskRuns{mask, true, NextMaskRun(mask, run.begin, true)})
            MixColor(layer.look.maskColor, percent, target.Row(y, hidden));
}

void MarkMaskedRun(const BlendSource& main, int y, Span run, uint8_t highestValue, PixelView target) {
    if (main.look.maskMode == MaskMode::Colored)
        FillPixels(target.Part({run.begin, y, run.Length(), 1}), main.look.maskColor);
    else
        std::ranges::transform(main.pixels.Row(y, run), target.At(run.begin, y),
                               [=](uint8_t value) -> uint8_t { return highestValue - value; });
}

}  // namespace

void BlendLayers(std::span<const BlendSource> layers, MaskedPixels masked, uint8_t highestValue, PixelView target) {
    const BlendSource& main = layers.front();
    for (int y = 0; y < target.height; ++y) {
        const auto drawMasked = [&](Span run) {
            if (masked == MaskedPixels::Marked)
                MarkMaskedRun(main, y, run, highestValue, target);
            else if (masked == MaskedPixels::Unmarked)
                DrawMainLayer(main, y, run, target);
        };
        int done = 0;
        for (Span run : UnmaskedRuns(main.mask.Row(y))) {
            drawMasked({done, run.begin});
            DrawMainLayer(main, y, run, target);
            for (const BlendSource& layer : layers.subspan(1))
                DrawUpperLayer(layer, y, run, masked == MaskedPixels::Marked, target);
            done = run.end;
        }
        drawMasked({done, target.width});
    }
}
