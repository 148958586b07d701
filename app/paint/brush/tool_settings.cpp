/*
 * Keeps each slot's tip in step with its settings. InitToolSettings repairs the loaded values
 * before it builds the tips, and a later change to a slot's settings shows in its tip only after
 * BuildBrushMask. The slot decides which sides of a tip are soft.
 */
#include "app/paint/brush/tool_settings.h"

#include "app/paint/brush/tips.h"
#include "app/shell/document/notify.h"

namespace {

constexpr ToolSlot edgeSlots[] = {softTopAndBottomSlot, softRightSlot, softLeftSlot, softBottomSlot, softTopSlot};

void ResetBadValues(BrushSettings& settings) {
    // A value above the range also becomes its low end, 1, not maxBrushValue.
    for (const auto value : brushValues)
        if (!brushValueRange.Contains(settings.*value))
            settings.*value = brushValueRange.low;
    // The settings file does not keep the shape of a custom pen.
    if (settings.style != squareStyle)
        settings.style = circleStyle;
    if (settings.function < BrushFunction::Normal || settings.function > BrushFunction::Erase)
        settings.function = BrushFunction::Normal;
}

Dib MakeTipOf(ToolSlot slot) {
    const ToolBrush& brush = toolSettings[slot];
    // Works on a copy, so that the airbrush's limit does not reach the user's setting.
    BrushSettings settings = brush.settings;
    // An airbrush always has some holes.
    if (slot == airbrushSlot)
        settings.opacity = std::min(settings.opacity, maxBrushValue - 1);
    if (slot == shapeSlot && settings.style == squareStyle)
        return MakeEdgeTip(settings, SoftSides::LeftAndRight);
    switch (slot) {
    case softTopAndBottomSlot: return MakeEdgeTip(settings, SoftSides::TopAndBottom);
    case softRightSlot: return MakeEdgeTip(settings, SoftSides::Right);
    case softLeftSlot: return MakeEdgeTip(settings, SoftSides::Left);
    case softBottomSlot: return MakeEdgeTip(settings, SoftSides::Bottom);
    case softTopSlot: return MakeEdgeTip(settings, SoftSides::Top);
    default: return MakeTip(settings, brush.customPen);
    }
}

}  // namespace

void InitToolSettings() {
    // Set before the check below, which leaves a square style alone but turns others into circles.
    toolSettings[shapeSlot].settings.style = squareStyle;
    for (int slot = 0; slot < toolSlotCount; ++slot) {
        ResetBadValues(toolSettings[slot].settings);
        BuildBrushMask(static_cast<ToolSlot>(slot));
    }
    toolSlot = noToolSlot;
}

void BuildBrushMask(ToolSlot slot) {
    // noToolSlot is -1 and must not index the table.
    if (slot == noToolSlot)
        return;
    if (Dib tip = MakeTipOf(slot))
        toolSettings[slot].tip = std::move(tip);
    else
        ReportOutOfMemory();
}

void CopyObjectBrushToEdges() {
    BrushSettings edge = toolSettings[shapeSlot].settings;
    // Stamps of an edge brush lie side by side: a size of 20 gives a step of 20, so they neither
    // overlap nor leave gaps along a straight side.
    edge.step = edge.size;
    edge.style = squareStyle;
    for (ToolSlot slot : edgeSlots) {
        toolSettings[slot].settings = edge;
        BuildBrushMask(slot);
    }
}
