// The Brush tab: the values, the style and the function of the current tool's brush, and a preview of its tip.
#include "app/imageops/preview/picture_pane.h"
#include "app/paint/brush/tool_settings.h"
#include "app/paint/toolbrush/pen_commands.h"
#include "app/paint/toolbrush/pen_files.h"
#include "app/paint/toolbrush/tabs.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/painting.h"
#include "common/win/window.h"

namespace {

constexpr const char* plainStyleNames[] = {"Rectangle", "Circle"};
constexpr int valueCount = std::size(brushValues);
// Typed numbers are held to the same range as the trackbars.
constexpr NumberRule valueRule{brushValueRange, brushValueRange.low, brushValueRange.high};

// Callers must have ruled out noToolSlot first, since toolSlot is used as the index.
BrushSettings& CurrentBrush() {
    return toolSettings[toolSlot].settings;
}

// Whatever changes the tip of the current tool goes through here, so that the mask, the copy for
// the edges of shapes and the preview stay in step.
void RebuildTip() {
    BuildBrushMask(toolSlot);
    if (toolSlot == shapeSlot)
        CopyObjectBrushToEdges();
    RedrawToolBrushControl(brushPreviewId);
}

// `field` counts as in brushValues.
void SetBrushValue(int field, int value) {
    if (toolSlot == noToolSlot)
        return;
    CurrentBrush().*brushValues[field] = value;
    // The step has no part in the tip, so changing it spares the rebuild.
    if (brushValues[field] != &BrushSettings::step)
        RebuildTip();
}

void EnableBrushControls() {
    const bool enable = toolSlot != noToolSlot;
    for (int field = 0; field < valueCount; ++field) {
        // The selection tool has no use for a step, so that pair of controls stays off even while
        // the rest are on.
        const bool unused = toolSlot == selectionSlot && brushValues[field] == &BrushSettings::step;
        EnableControls(toolBrushWindow, {sizeTrackbarId + field, sizeEditId + field}, enable && !unused);
    }
    EnableControls(toolBrushWindow, {brushFunctionListId, openPresetButtonId, savePresetButtonId}, enable);

    // For a selection, and for any object but a line, the shape decides the style, so the list is
    // locked.
    const bool styleFollowsShape =
        toolSlot == selectionSlot || (toolSlot == shapeSlot && objectShape != ObjectShape::Line);
    EnableControls(toolBrushWindow, {brushStyleListId}, enable && !styleFollowsShape);
}

bool TakeCustomPen(int style) {
    // The list entry names the pen's file, so `style` must be a valid position in the list as it
    // is now filled.
    if (toolSlot == penSlot || toolSlot == airbrushSlot)
        return LoadCustomPen(DataPath(DataKind::Pen, ComboItemText(toolBrushWindow, brushStyleListId, style)));
    ShowMessage(MessageOwner(), "Custom Brushes are valid for a PEN, MASK and AIRBRUSH functions", nullptr,
                MB_ICONWARNING);
    return false;
}

}  // namespace

void SetUpBrushTab() {
    // Relies on the trackbar ids being consecutive, as does the arithmetic with `field` elsewhere
    // in this tab.
    for (int id = sizeTrackbarId; id <= stepTrackbarId; ++id)
        SetUpTrackbar(toolBrushWindow, id, brushValueRange,
                      id == stepTrackbarId ? brushValueRange.low : brushValueRange.high);
    FillCombo(toolBrushWindow, brushFunctionListId, brushFunctionNames, -1);
    LoadPenCatalog();
}

void LoadPenCatalog() {
    const auto styleName = [](ToolSlot slot) {
        return std::pair(slot, ComboItemText(toolBrushWindow, brushStyleListId, toolSettings[slot].settings.style));
    };
    // A custom style is just a position in the old list, so the names must be read before the list
    // is refilled. If a pen at 5 moves to 4 because another one has gone, its name still finds it.
    const std::array inUse{styleName(penSlot), styleName(airbrushSlot)};
    FillCombo(toolBrushWindow, brushStyleListId, plainStyleNames, squareStyle);
    // Custom pens are numbered on from the plain styles, in catalog order.
    for (int style = firstCustomStyle; const std::string& name : ReadCatalog(DataKind::Pen))
        AddComboItem(toolBrushWindow, brushStyleListId, CatalogEntry(name), style++);
    for (const auto& [slot, name] : inUse)
        if (int& style = toolSettings[slot].settings.style; style >= firstCustomStyle) {
            // A pen that is no longer in the catalog falls back to the circle. The mask is built
            // directly because RebuildTip handles only the current tool, which may be neither of
            // these two.
            style = FindComboItem(toolBrushWindow, brushStyleListId, name).value_or(circleStyle);
            BuildBrushMask(slot);
        }
    SyncBrushControls();
}

void SyncBrushControls() {
    // Comes before the early return, so that without a tool the controls are still greyed and the
    // preview is cleared.
    EnableBrushControls();
    RedrawToolBrushControl(brushPreviewId);
    if (toolSlot == noToolSlot)
        return;
    const BrushSettings& brush = CurrentBrush();
    for (int field = 0; field < valueCount; ++field) {
        SetEditNumber(toolBrushWindow, sizeEditId + field, brush.*brushValues[field]);
        SetTrackbarPosition(toolBrushWindow, sizeTrackbarId + field, brush.*brushValues[field]);
    }
    SelectComboItem(toolBrushWindow, brushStyleListId, brush.style);
    SelectComboItem(toolBrushWindow, brushFunctionListId, static_cast<int>(brush.function));
}

void PaintBrushPreview(HWND pane) {
    // The tip can be missing even with a tool and an image; the pane is then simply filled.
    if (toolSlot != noToolSlot && HasImage() && toolSettings[toolSlot].tip)
        PaintSqueezedPicture(pane, toolSettings[toolSlot].tip, darkBrush.get());
    else
        FillArea(WindowDC(pane), ClientRect(pane), darkBrush.get());
}

void SlideBrushValue(Track track) {
    const int field = track.id - sizeTrackbarId;
    // Other trackbars can report here too; an id outside the brush values is ignored.
    if (field < 0 || field >= valueCount)
        return;
    SetEditNumber(toolBrushWindow, sizeEditId + field, track.position);
    SetBrushValue(field, track.position);
}

void ChooseBrushStyle(int style) {
    // A custom pen must load before its style is stored. If it is refused, the brush keeps its old
    // style.
    if (toolSlot != noToolSlot && (style < firstCustomStyle || TakeCustomPen(style))) {
        CurrentBrush().style = style;
        RebuildTip();
    }
    // Runs after a refusal as well, which puts the list back on the style still in use.
    SyncBrushControls();
}

void ChooseBrushFunction(BrushFunction function) {
    if (toolSlot == noToolSlot)
        return;
    CurrentBrush().function = function;
    RebuildTip();
}

LRESULT CmdBrushValueEdit(HWND window, WORD id, WORD notification, HWND) {
    // Only the trackbar is moved to match; rewriting the edit field would disturb the user's
    // typing.
    if (const std::optional<int> value = TypedNumber(window, id, notification, valueRule)) {
        const int field = id - sizeEditId;
        SetTrackbarPosition(window, sizeTrackbarId + field, *value);
        SetBrushValue(field, *value);
    }
    return 0;
}

LRESULT CmdPresetButton(HWND, WORD id, WORD, HWND) {
    if (toolSlot == noToolSlot)
        return 0;
    if (id == openPresetButtonId) {
        // The tip and the controls are refreshed only if a preset was really opened; after a
        // failure they still match the brush.
        if (CmdPenAirbrushFile(frameWindow, IDM_OPEN_PRESET, 0, nullptr)) {
            RebuildTip();
            SyncBrushControls();
        }
    } else if (CurrentBrush().style >= firstCustomStyle) {
        ShowError(MessageOwner(),
                  "This is a Custom Pen.\nTo open, change or save Custom Pen,\n"
                  "click on menu TOOLS ---> PEN & AIRBRUSH DATA");
    } else {
        // Reached only with a plain style, since a custom pen is turned away above with a pointer
        // to its own menu.
        CmdPenAirbrushFile(frameWindow, IDM_SAVE_PRESET, 0, nullptr);
    }
    return 0;
}
