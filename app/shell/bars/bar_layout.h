// The measures that all bars share, and the places of the buttons on the frame's four.
#pragma once

#include <cstdint>

#include "common/pixels/geometry.h"

enum class DockSide : uint8_t { Top, Bottom, Left, Right };

constexpr bool IsVertical(DockSide side) {
    return side == DockSide::Left || side == DockSide::Right;
}

// Places on a bar are worked out as on a horizontal one, x along it and y across. These turn such a place into that of
// a bar on this side, and back.
constexpr Point Oriented(Point point, DockSide side) {
    return IsVertical(side) ? Point{point.y, point.x} : point;
}
constexpr Rect Oriented(Rect rect, DockSide side) {
    return IsVertical(side) ? Rect{rect.y, rect.x, rect.height, rect.width} : rect;
}

constexpr int barThickness = 30;
constexpr int buttonSize = 24;
constexpr Point buttonOrigin{4, (barThickness - buttonSize) / 2};

// In the bar's client area.
constexpr Rect ButtonRect(int button, DockSide side) {
    return Oriented(Rect{buttonOrigin.x + button * buttonSize, buttonOrigin.y, buttonSize, buttonSize}, side);
}

// The numbers that are left out belong to grips and separators.

enum ToolBarIndex {
    newImageButton = 1,
    openImageButton,
    saveImageButton,
    printImageButton,
    copySelectionButton = 6,
    pasteSelectionButton,
    cutSelectionButton,
    undoBackButton,
    undoForwardButton,
    zoomModeButton,
    imageModeButton,
    toolBrushButton,
    colorizeButton = 15,
    resizeImageButton,
    bitsPerPixelButton,
    fullScreenButton = 19,
    helpContentsButton,
};

enum StyleBarIndex {
    penToolButton = 1,
    shapesToolButton,
    fillToolButton,
    airbrushToolButton,
    selectionToolButton,
    cropToolButton,
    colorRegionToolButton,
    maskPaintButton,
    animationButton = 10,
    textToolButton,
    colorMapButton,
};

enum ImageBarIndex {
    previousColorsButton = 1,
    nextColorsButton,
    mirrorButton,
    flipButton,
    quarterTurnButton,
    colorMaskButton,
    undoSelectionButton,
    addBarImageButton,
    saveBarImageButton,
    removeBarImageButton,
    moveUpButton = 12,
    firstImageButton,
    lastImageButton = 18,
    moveDownButton,
};

enum PaletteBarIndex { colorsUpButton = 1, colorsDownButton };

// The PaletteBar's list of colour roles, and the timer that runs while a click on a colour may get a second one.
constexpr int roleComboId = 44478;
constexpr unsigned clickWindowTimer = 23;
