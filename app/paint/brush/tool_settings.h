// The brush of each tool: the values that the user sets, and the tip that is built from them.
#pragma once

#include <array>

#include "app/paint/brush/brush_settings.h"
#include "common/pixels/dib.h"
#include "common/win/controls.h"

enum ToolSlot {
    noToolSlot = -1,
    penSlot,
    selectionSlot,
    airbrushSlot,
    shapeSlot,  // with the square style, soft at its left and right only
    // The other edges of a frame, named after their soft sides.
    softTopAndBottomSlot,
    softRightSlot,
    softLeftSlot,
    softBottomSlot,
    softTopSlot,
    toolSlotCount
};

constexpr Range brushValueRange{1, maxBrushValue};

struct ToolBrush {
    BrushSettings settings;
    Dib customPen;  // the shape for a custom style: 8 bits, 0 where the pen does not paint
    Dib tip;        // 8 bits with a grey colour table: how strongly each pixel is painted. Its own size is what counts.
};

using ToolSettingsTable = std::array<ToolBrush, toolSlotCount>;
inline ToolSettingsTable toolSettings;

// The slot that the current tool paints with and the Brush tab edits.
inline ToolSlot toolSlot = noToolSlot;

// Brings the values from the settings file into range and builds every tip.
void InitToolSettings();

// Builds the slot's tip anew from its settings. When memory is short it tells the user and the old tip stays.
void BuildBrushMask(ToolSlot slot);

// Gives the five edge slots the settings of the shape slot, and builds their tips.
void CopyObjectBrushToEdges();

// The airbrush sprays only where this has a 1. Empty for no texture.
inline Dib paperTextureBits;
