// The picture of one button, cut from a bar's strip of 16-colour artwork.
#pragma once

#include <array>

#include "app/shell/bars/bar_layout.h"
#include "common/pixels/pixel_view.h"

// The three of the artwork's colours that are shown as the system's own.
constexpr uint8_t faceIndex = 7, shadowIndex = 8, highlightIndex = 15;

// Colour indexes, the top row first.
using ButtonImage = std::array<std::array<uint8_t, buttonSize>, buttonSize>;

// `strip` has one byte a pixel and runs from the top down.
ButtonImage CutButton(ConstPixelView strip, int button);

ButtonImage TurnedClockwise(const ButtonImage& image);

// Keeps the dark colours only, as shadow.
ButtonImage Greyed(ButtonImage image);
