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

// For many colours. Colour space is cut into cells of 8 x 8 x 8; the first colour that falls into a cell works out
// which few entries can be the nearest anywhere in it, and only those are compared from then on.
class NearestColor {
public:
    explicit NearestColor(std::span<const RGBQUAD> palette);

    // `indexes` has the length of `colors`.
    void MapRow(std::span<const Bgr> colors, std::span<uint8_t> indexes);

private:
    struct Cell {
        uint32_t first = 0, count = 0;  // in `candidates`; no count until the cell is first used
    };
    struct Candidate {
        Bgr color;
        uint8_t index;
    };

    uint8_t Find(Bgr color);
    Cell FillCell(Bgr color);

    std::vector<Candidate> entries, candidates;
    std::vector<Cell> cells;
};
