// The values that describe a brush.
#pragma once

// Higher styles are the custom pens of the catalogue.
constexpr int squareStyle = 0, circleStyle = 1, firstCustomStyle = 2;

enum class BrushFunction : int { Normal, Color, Density, Static, Darkness, Brightness, Erase };
constexpr const char* brushFunctionNames[] = {"Normal",   "Color",      "Density", "Static",
                                              "Darkness", "Brightness", "Erase"};

constexpr int maxBrushValue = 100;

// Laid out as in the settings file and in a preset.
struct BrushSettings {
    int size = 1, opacity = 1, hardness = 1, intensity = 1, step = 1;
    int style = squareStyle;
    BrushFunction function = BrushFunction::Normal;
};

// The five values in the order of the controls that edit them.
constexpr int BrushSettings::*brushValues[] = {&BrushSettings::size, &BrushSettings::opacity, &BrushSettings::hardness,
                                               &BrushSettings::intensity, &BrushSettings::step};
