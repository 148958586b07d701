// The brush of each tool: the values that the user sets, and the tip that is built from them.
#pragma once

#include <array>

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

// Higher styles are the custom pens of the catalogue.
constexpr int squareStyle = 0, circleStyle = 1, firstCustomStyle = 2;

enum class BrushFunction : int { Normal, Color, Density, Static, Darkness, Brightness, Erase };
constexpr const char* brushFunctionNames[] = {"Normal",   "Color",      "Density", "Static",
                                              "Darkness", "Brightness", "Erase"};

constexpr Range brushValueRange{1, 100};

// Laid out as in the settings file and in a preset.
struct BrushSettings {
    int size = 1, opacity = 1, hardness = 1, intensity = 1, step = 1;
    int style = squareStyle;
    BrushFunction function = BrushFunction::Normal;
};

// The five values in the order of the controls that edit them.
constexpr int BrushSettings::*brushValues[] = {&BrushSettings::size, &BrushSettings::opacity, &BrushSettings::hardness,
                                               &BrushSettings::intensity, &BrushSettings::step};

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

// Builds the slot's tip anew from its settings.
void BuildBrushMask(ToolSlot slot);

// Gives the five edge slots the settings of the shape slot, and builds their tips.
void CopyObjectBrushToEdges();

// The airbrush sprays only where this has a 1. Empty for no texture.
inline Dib paperTextureBits;
