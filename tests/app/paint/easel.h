// A blank image and plain brushes, for the tests of painting.
#pragma once

#include "app/paint/brush/tool_settings.h"
#include "tests/app/open_image.h"

using Art = std::vector<std::string>;

constexpr int penColor = 0x102030;

inline void SetBrush(ToolSlot slot, BrushSettings settings) {
    toolSettings[slot].settings = settings;
    BuildBrushMask(slot);
    if (slot == shapeSlot)
        CopyObjectBrushToEdges();
}

inline BrushSettings Solid(int size, BrushFunction function = BrushFunction::Normal) {
    return {.size = size, .opacity = 100, .hardness = 100, .intensity = 100, .function = function};
}

// Black, with pen index 1 and brush index 2.
inline void OpenBlank(Size size, int depth) {
    Dib dib = RandomDib(size, depth);
    FillBytes(dib.Pixels(), 0);
    OpenImage(std::move(dib));
    ActiveSlot().slotColorIndex = {1, 2};
    ActiveSlot().slotColorRgb = {RGB(0x10, 0x20, 0x30), RGB(200, 200, 200)};
}

// A digit for each palette index, and a dot for 0.
inline Art LayerArt() {
    Art art;
    for (const auto& row : LayerRows()) {
        art.emplace_back();
        for (int index : row)
            art.back() += index ? static_cast<char>('0' + index) : '.';
    }
    return art;
}
