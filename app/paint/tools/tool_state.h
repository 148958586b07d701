// Which tool is current, and the options that the ToolBrush window sets for the tools. None of it is saved.
#pragma once

#include "libs/dibkit/dibkit.h"

enum class Tool {
    None = 0,
    Zoom = 8,
    Selection = 9,
    Pen = 13,
    Shapes = 14,
    Fill = 15,
    Airbrush = 16,
    ImageMode = 17,  // acts as Selection
    Crop = 23,
    ColorRegion = 24,
};

inline Tool currentTool = Tool::Zoom;

// The pen, the shapes and the fill write maskPaintAdd into the layer's mask instead of painting.
inline bool maskPaintMode = false;
inline bool maskPaintAdd = true;

// Each in the order of its list.
enum class ObjectShape { Rectangle, Line, Ellipse, Circle };
enum class DrawPosition { Middle, Outside, Inside };
enum class CursorAnchor { Middle, UpLeft, UpRight, DownLeft, DownRight };
enum class SelectionType { Rectangle, Circle, Ellipse, MultiLine, Points };

inline ObjectShape objectShape = ObjectShape::Rectangle;
inline bool objectFilled = false;
inline DrawPosition drawPosition = DrawPosition::Middle;
inline CursorAnchor cursorAnchor = CursorAnchor::Middle;
inline SelectionType selectionType = SelectionType::Rectangle;
inline FillStyle fillStyle = FillStyle::FourNeighbours;

// 0 for none, else the position in the airbrush catalogue, from 1.
inline int paperTexture = 0;
