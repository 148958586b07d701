/*
 * Compares BlendLayers with a plain loop that follows the same rules, over random pictures and
 * masks. The first layer is the main one and may be tinted; the others are mixed over it in order,
 * each on the result of those before. ReferenceBlend works on a copy of the target, so it has to
 * run before BlendLayers overwrites that target. The global avx2Allowed selects the path under
 * test.
 */
#include "app/shell/document/blend.h"

#include "common/pixels/cpu.h"
#include "tests/support/pictures.h"

namespace {

// The sum is formed as int, where it cannot overflow, and the division drops the fraction: 255 at
// 30 percent over 100 is 14650 / 100 = 146. A path that rounds would differ from this by one.
uint8_t Mixed(uint8_t over, uint8_t under, int percent) {
    return static_cast<uint8_t>((over * percent + under * (100 - percent)) / 100);
}

// Byte by byte, one pixel at a time, as the display shows true-colour layers.
Dib ReferenceBlend(std::span<const BlendSource> layers, MaskedPixels masked, const Dib& before, bool topDown) {
    // Pixels that MaskedPixels::Untouched passes over must keep what the target held, so the
    // result starts as a copy of it.
    Dib result = before.Clone();
    const PixelView view = topDown ? result.Pixels().TopDown() : result.Pixels();
    const BlendSource& main = layers.front();
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            uint8_t* pixel = view.At(x, y);
            const auto mix = [&](const uint8_t* over, int percent) {
                for (int i = 0; i < 3; ++i)
                    pixel[i] = Mixed(over[i], pixel[i], percent);
            };
            const auto tintedMain = [&] {
                std::copy_n(main.pixels.At(x, y), 3, pixel);
                if (main.look.layerPercent > 0)
                    mix(&main.look.layerBackColor.blue, main.look.layerPercent);
            };
            // A pixel masked in the main layer is settled here: tinted, painted in the mask
            // colour, inverted or left alone. Upper layers do not show there, whatever their own
            // masks say.
            if (*main.mask.At(x, y)) {
                if (masked == MaskedPixels::Unmarked)
                    tintedMain();
                else if (masked == MaskedPixels::Marked && main.look.maskMode == MaskMode::Colored)
                    std::copy_n(&main.look.maskColor.blue, 3, pixel);
                else if (masked == MaskedPixels::Marked)
                    for (int i = 0; i < 3; ++i)
                        pixel[i] = static_cast<uint8_t>(255 - main.pixels.At(x, y)[i]);
                continue;
            }
            tintedMain();
            for (const BlendSource& layer : layers.subspan(1)) {
                // A layer at 0 percent adds nothing, not even its mask colour. The same goes for a
                // masked pixel of an upper layer in Inverted mode.
                if (layer.look.layerPercent == 0)
                    continue;
                if (!*layer.mask.At(x, y))
                    mix(layer.pixels.At(x, y), layer.look.layerPercent);
                else if (masked == MaskedPixels::Marked && layer.look.maskMode == MaskMode::Colored)
                    mix(&layer.look.maskColor.blue, layer.look.layerPercent);
            }
        }
    }
    return result;
}

}  // namespace

// Odd widths leave a tail after the widest vector, and the masks cut the rows into runs of every length. Views from
// the top run against the order of memory.
TEST(Blend, AgreesWithAPlainLoopInEveryPath) {
    for (const auto& [avx2, topDown] : {std::pair{true, false}, {true, true}, {false, false}}) {
        avx2Allowed = avx2;
        for (const Size size : {Size{1, 1}, Size{37, 13}, Size{203, 5}}) {
            std::vector<Dib> pixels, masks;
            for (unsigned seed = 1; seed <= 3; ++seed) {
                pixels.push_back(RandomDib(size, 24, seed));
                masks.push_back(RandomDib(size, 8, seed + 10));
                // Turns the random bytes into 0 and 1. In the main layer the values below 40
                // become masked, in the others the multiples of 5, so that the masks differ from
                // layer to layer.
                for (int y = 0; y < size.height; ++y)
                    for (uint8_t& byte : masks.back().Pixels().Row(y))
                        byte = seed == 1 ? byte < 40 : byte % 5 == 0;
            }
            const LayerLook looks[] = {{40, MaskMode::Inverted, {10, 200, 30}, {1, 2, 3}},
                                       {73, MaskMode::Colored, {}, {250, 5, 90}},
                                       {100, MaskMode::Colored, {}, {7, 8, 9}}};
            std::vector<BlendSource> layers;
            const auto oriented = [&](ConstPixelView view) { return topDown ? view.TopDown() : view; };
            // The views point into the Dibs of both vectors, which are complete by now and have to
            // outlive them. Pixels, masks and target must all run in the same direction, or rows
            // would be paired wrongly.
            for (size_t i = 0; i < pixels.size(); ++i)
                layers.push_back({oriented(pixels[i].Pixels()), oriented(masks[i].Pixels()), looks[i]});
            for (const int mainPercent : {0, 40})
                for (const MaskMode mainMode : {MaskMode::Inverted, MaskMode::Colored})
                    for (const MaskedPixels masked :
                         {MaskedPixels::Marked, MaskedPixels::Unmarked, MaskedPixels::Untouched}) {
                        layers[0].look.layerPercent = mainPercent;
                        layers[0].look.maskMode = mainMode;
                        Dib target = RandomDib(size, 24, 99);
                        const Dib expected = ReferenceBlend(layers, masked, target, topDown);
                        BlendLayers(layers, masked, 255, topDown ? target.Pixels().TopDown() : target.Pixels());
                        EXPECT_TRUE(PixelsMatch(target.Pixels(), expected.Pixels()))
                            << "AVX2 " << avx2 << ", from the top " << topDown << ", " << size << ", main at "
                            << mainPercent << ", mode " << static_cast<int>(mainMode) << ", masked pixels "
                            << static_cast<int>(masked);
                    }
        }
    }
    // The switch is global and would otherwise keep AVX2 off in the tests that run later.
    avx2Allowed = true;
}
