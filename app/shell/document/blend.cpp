/*
 * Blends a stack of layers into one target, row by row. BlendLayers splits each row by the main
 * layer's mask: masked stretches are marked, copied or left alone, and open ones get the main
 * layer first and then each upper layer in turn. That order matters, because an upper layer is
 * mixed over what the target already holds. All mixing ends in Mix, which picks the AVX2 or the
 * plain loop; both drop the fraction, so they give the same bytes.
 */
#include "app/shell/document/blend.h"

#include <immintrin.h>

#include <array>
#include <cstring>

#include "common/pixels/cpu.h"
#include "common/pixels/mask_runs.h"

namespace {

// target = (over * percent + under * (100 - percent)) / 100, in 16 bits throughout, so that the compiler mixes eight
// bytes at a time, or sixteen with AVX2. `under` may be `target`.
[[gnu::always_inline]] inline void MixBytes(const uint8_t* over, const uint8_t* under, int percent, uint8_t* target,
                                            size_t count) {
    // The percent must lie in 0 to 100, which keeps the sum within 255 * 100 = 25500. The division
    // drops the fraction: 200 over 101 at 50 percent is 15050 / 100 = 150.
    const uint16_t weight = percent, rest = 100 - percent;
    for (size_t i = 0; i < count; ++i)
        target[i] = static_cast<uint16_t>(over[i] * weight + under[i] * rest) / 100;
}

// Each byte of `over` and its byte of `under` are weighed and summed in one step, and a sum n of at most 25500 becomes
// n / 100 as (n * 5243) >> 19.
KORVELT_AVX2 void MixBytesAvx2(const uint8_t* over, const uint8_t* under, int percent, uint8_t* target, size_t count) {
    // Each 16-bit lane has the percent in its low byte and the rest in its high byte, in step with
    // the interleaved over and under bytes. maddubs reads weights as signed bytes, which values up
    // to 100 fit, and sums up to 25500 stay clear of its saturation at 32767.
    const __m256i weights = _mm256_set1_epi16(static_cast<int16_t>(percent | (100 - percent) << 8));
    const __m256i reciprocal = _mm256_set1_epi16(5243);
    // mulhi keeps the upper 16 bits of the product, and 3 more make the shift of 19. A sum of
    // 25500 gives 255, and 25499 gives 254.
    const auto divide = [&](__m256i sums)
                            KORVELT_AVX2 { return _mm256_srli_epi16(_mm256_mulhi_epu16(sums, reciprocal), 3); };
    size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i overBytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + i));
        const __m256i underBytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + i));
        // Unpacking and packing both work within each 128-bit half, so packus puts the bytes back
        // in their first order.
        const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(overBytes, underBytes), weights);
        const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(overBytes, underBytes), weights);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), _mm256_packus_epi16(divide(low), divide(high)));
    }
    MixBytes(over + i, under + i, percent, target + i, count - i);
}

// The target's length decides how much is mixed, so the other two must be at least as long.
void Mix(std::span<const uint8_t> over, std::span<const uint8_t> under, int percent, std::span<uint8_t> target) {
    if (HasAvx2())
        MixBytesAvx2(over.data(), under.data(), percent, target.data(), target.size());
    else
        MixBytes(over.data(), under.data(), percent, target.data(), target.size());
}

void MixColor(Bgr color, int percent, std::span<const uint8_t> under, std::span<uint8_t> target) {
    std::array<Bgr, 64> pattern;
    // A short run fills only the entries that it will read. The pattern holds whole colours, so
    // each piece starts on a pixel: at three bytes a colour, 100 pixels go as 192 bytes and then
    // 108.
    std::fill_n(pattern.begin(), std::min(pattern.size(), target.size() / sizeof color), color);
    const std::span bytes(reinterpret_cast<const uint8_t*>(pattern.data()), sizeof pattern);
    for (size_t done = 0; done < target.size(); done += bytes.size()) {
        const size_t length = std::min(bytes.size(), target.size() - done);
        Mix(bytes.first(length), under.subspan(done, length), percent, target.subspan(done, length));
    }
}

// The background colour is mixed in on the way.
void DrawMainLayer(const BlendSource& main, int y, Span run, PixelView target) {
    // Palette indexes cannot be mixed, so they are copied as they are. If the main layer is the
    // target, its pixels are in place already and only a tint changes them.
    const std::span<const uint8_t> pixels = main.pixels.Row(y, run);
    if (main.look.layerPercent > 0 && target.bytesPerPixel == 3)
        MixColor(main.look.layerBackColor, main.look.layerPercent, pixels, target.Row(y, run));
    else if (main.pixels.data != target.data)
        std::memcpy(target.At(run.begin, y), pixels.data(), pixels.size());
}

void DrawUpperLayer(const BlendSource& layer, int y, Span run, bool markMask, PixelView target) {
    const int percent = layer.look.layerPercent;
    if (percent == 0)
        return;
    // Cutting the mask at run.end stops the search there, while positions still count from the
    // start of the row, as Row needs them.
    const auto mask = layer.mask.Row(y).first(run.end);
    for (Span open : MaskRuns{mask, false, NextMaskRun(mask, run.begin, false)})
        Mix(layer.pixels.Row(y, open), target.Row(y, open), percent, target.Row(y, open));
    if (markMask && layer.look.maskMode == MaskMode::Colored)
        for (Span hidden : MaskRuns{mask, true, NextMaskRun(mask, run.begin, true)})
            MixColor(layer.look.maskColor, percent, target.Row(y, hidden), target.Row(y, hidden));
}

// Inversion goes byte by byte. With a highestValue of 15, index 3 becomes 12.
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
    // Rows are independent, and taken in the order of memory, which the processor reads ahead best.
    const bool upwards = target.stride < 0;
    for (int row = 0; row < target.height; ++row) {
        const int y = upwards ? target.height - 1 - row : row;
        const auto drawMasked = [&](Span run) {
            if (masked == MaskedPixels::Marked)
                MarkMaskedRun(main, y, run, highestValue, target);
            else if (masked == MaskedPixels::Unmarked)
                DrawMainLayer(main, y, run, target);
        };
        // The masked stretches are the gaps between the open runs. In a row of 10 with open runs 2
        // to 5 and 7 to 9, they are 0 to 2, 5 to 7 and 9 to 10. A row without open runs is one
        // gap, drawn after the loop.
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
