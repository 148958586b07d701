// Painting the active image with the tools' brushes. Nothing here repaints a window.
#pragma once

#include <optional>

#include "app/paint/brush/paint_context.h"
#include "app/paint/brush/tool_settings.h"
#include "app/shell/colors/color_roles.h"
#include "app/shell/document/undo.h"

// A colour as it is painted on the active image.
Ink RoleInk(ColorRole role);
Ink SideInk(ImageColor color);

// A context for the active layer, or for its mask in maskPaintMode, or else for the unmasked pixels of `floating`.
// It holds until the image, its history or the brush is changed by anything else. Nothing for a brush without a tip.
std::optional<PaintContext> BeginBrushPaint(const ToolBrush& brush, Ink ink, Picture* floating = nullptr);

// A stroke of the pen or the airbrush, or a line. Its stamps keep their spacing from one segment to the next.
struct Stroke {
    ToolSlot slot;
    Point strokeLastPoint;
    std::optional<int> stepCounter;
};

// Paints from the stroke's last point to this one. Returns the part of the display buffer that it has renewed.
Rect ExtendStroke(Stroke& stroke, Point to);

// Records what was painted with this slot's brush. An Erase that had nothing to restore takes no step.
void RecordPainting(ToolSlot slot, UndoOp op);
