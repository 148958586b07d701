// Finds the palette entry nearest to a colour: least squared distance, lowest index on a tie. That is the answer of
// GetNearestPaletteIndex, at a small fraction of its cost.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <vector>

#include "common/pixels/pixel_view.h"
#include "common/pixels/progress.h"

// For one colour. An empty palette gives 0.
uint8_t NearestIndex(std::span<const RGBQUAD> palette, Bgr color);

// What each palette index becomes.
using IndexMap = std::array<uint8_t, 256>;

// For each entry of `from`, the nearest entry of `to`.
IndexMap NearestIndexes(std::span<const RGBQUAD> from, std::span<const RGBQUAD> to);
void RemapIndexes(ConstPixelView source, PixelView target, const IndexMap& map, ProgressStep step = nullptr);

// For many colours. Colour space is cut into regions of 32 x 32 x 32, and these into blocks of 8 x 8 x 8. The first
// colour that falls into a region works out which few entries can be the nearest anywhere in it, and the first colour
// of a block narrows these down for the block, and then finds the answers for all of its colours at once.
class NearestColor {
public:
    explicit NearestColor(std::span<const RGBQUAD> palette);

    // `indexes` has the length of `colors`.
    void MapRow(std::span<const Bgr> colors, std::span<uint8_t> indexes);

private:
    struct Candidate {
        Bgr color;
        uint8_t index;
    };

    // One way of cutting colour space, with the candidates of each cube.
    struct Cubes {
        struct Range {
            uint32_t first = 0, count = 0;  // in `candidates`; no count until the cube is first used
        };

        int sideBits;  // the side is 2^sideBits levels
        std::vector<Range> ranges;
        std::vector<Candidate> candidates;

        explicit Cubes(int side);  // a power of two
        // Those of `wider`, which holds them all, that can be the nearest in the cube around `color`.
        std::span<const Candidate> Around(Bgr color, std::span<const Candidate> wider);
    };

    // Where the answers of the block that holds `color` start.
    uint32_t FillBlock(Bgr color);
    // The start of a block of answers that are all `index`.
    static uint32_t OneAnswer(uint8_t index);

    std::vector<Candidate> entries;
    Cubes regions, blocks;
    std::vector<uint32_t> starts;  // of each block's answers; 0 until the block is first used
    std::vector<uint8_t> answers;  // 512 for each block, red, green and blue offset from the most significant
};
