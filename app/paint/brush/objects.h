// Painting frames and ellipses with the brushes, into the active layer or the floating selection.
#pragma once

#include <array>
#include <span>

#include "app/paint/brush/outlines.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/colors/color_roles.h"

// Which edge of a band is soft.
enum class HardnessSide { Both, Outer, Inner };

// The rectangle properties: how the shapes tool and Add Border draw a rectangle.
inline std::array<bool, frameSideCount> rectSides{true, true, true, true};
inline HardnessSide rectHardnessSide = HardnessSide::Both;
inline bool rectUseBrushColor = true;
inline std::array<ImageColor, frameSideCount> edgeColors;

// Buttonize's colours.
inline std::array<ImageColor, frameSideCount> borderColors;

enum class FrameColors { Rectangle, Border, BrushRole };

struct FrameObject {
    Rect box;  // counted from the target's top-left corner
    DrawPosition position = DrawPosition::Middle;
    HardnessSide hardnessSide = HardnessSide::Both;
    std::array<bool, frameSideCount> sides{true, true, true, true};
    FrameColors colors = FrameColors::Rectangle;
    bool clip = false;  // keeps the bands inside the target
    bool filled = false;
};

// A frame around this box with the rectangle properties and the drawing position.
FrameObject RectangleObject(Rect box);

// Paints with the shape slot and the edge slots: into the active layer, whose display buffer it keeps up to date, or,
// given `floating`, into the unmasked pixels of that picture. It neither repaints nor records a step.
void DrawFrameObject(const FrameObject& frame, Picture* floating = nullptr);

// The same for an ellipse in the active layer, with the shape slot and the drawing position. False, after telling the
// user, when memory is short.
bool DrawEllipseObject(Rect box, bool filled);

// Before a part of a 24-bit layer is lifted, these soften its outline with the selection's brush, if that is larger
// than one pixel. Points count from the top-left corner.
void SoftenRectangleEdge(Rect box);
void SoftenEllipseEdge(Rect box);
void SoftenOutline(std::span<const Point> outline);
