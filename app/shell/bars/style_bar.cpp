// The StyleBar: the painting and selecting tools, and mask painting.

#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/text/text_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/resources/artwork/artwork.h"
#include "app/resources/strings.h"
#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/colors/color_dialogs.h"

namespace {

// There is one tool at a time, and only some of them go with mask painting.
constexpr uint8_t toolGroup = 1, maskGroup = 2;

// The order has to match the button numbers, such as penToolButton, by which the code below finds
// them. The tools that carry maskGroup as well are the ones that PaintsMasks turns down, so a
// change to one belongs in both.
constexpr BarButton buttons[] = {
    gripButton,
    {"Pen", IDS_PEN_TOOL, ButtonKind::Latching, toolGroup},
    {"Objects", IDS_SHAPES_TOOL, ButtonKind::Latching, toolGroup},
    {"Flood Fill", IDS_FILL_TOOL, ButtonKind::Latching, toolGroup},
    {"Air Brush", IDS_AIRBRUSH_TOOL, ButtonKind::Latching, toolGroup | maskGroup},
    {"Selections", IDS_SELECTION_TOOL, ButtonKind::Latching, toolGroup | maskGroup},
    {"Crop", IDS_CROP_TOOL, ButtonKind::Latching, toolGroup | maskGroup},
    {"Extra Wind", IDS_COLOR_REGION_TOOL, ButtonKind::Latching, toolGroup | maskGroup},
    {"Add/Remove Mask", IDS_MASK_PAINTING, ButtonKind::Latching, maskGroup},
    separatorButton,
    {"Animation", IDM_ANIMATION},
    {"Fonts", IDS_TEXT_TOOL},
    {"Colors table", IDM_COLOR_MAP},
    gripButton,
};

// From penToolButton on.
constexpr Tool buttonTools[] = {Tool::Pen,       Tool::Shapes, Tool::Fill,       Tool::Airbrush,
                                Tool::Selection, Tool::Crop,   Tool::ColorRegion};

bool PaintsMasks(Tool tool) {
    return tool == Tool::Pen || tool == Tool::Shapes || tool == Tool::Fill;
}

void ReleaseZoomButton() {
    SetBarButtonState(toolBar, zoomModeButton, false);
}

// lastPaintTool is what the ToolBar goes back to when zoom or image mode ends. The mask state is
// read from its button again, since the press that chose the tool may have released it.
void TakeUpTool(Tool tool) {
    currentTool = lastPaintTool = tool;
    maskPaintMode = styleBar.pressed[maskPaintButton];
    ShowToolControls();
}

void ToggleTool(int button) {
    if (styleBar.pressed[button])
        ReleaseZoomButton();
    // The button's state has changed already: pressed means take the tool, released means have
    // none.
    TakeUpTool(styleBar.pressed[button] ? buttonTools[button - penToolButton] : Tool::None);
}

void ToggleMaskPainting() {
    maskPaintMode = styleBar.pressed[maskPaintButton];
    if (maskPaintMode) {
        ReleaseZoomButton();
        // Turning masks on with the air brush leaves no tool, while the pen stays in hand.
        if (!PaintsMasks(currentTool))
            currentTool = lastPaintTool = Tool::None;
    }
    ShowToolControls();
}

void TypeText() {
    if (!ShowFontDialog(frameWindow))
        return;
    // Has to come before TakeUpTool, which copies the button's state into maskPaintMode.
    SetBarButtonState(styleBar, maskPaintButton, false);
    TakeUpTool(Tool::Selection);
}

void OpenColorMap() {
    if (colorMapRole > brushRole)
        colorMapRole = penRole;
    ShowColorMapDialog(frameWindow, ColorMapMode::Roles);
}

void StyleBarButton(BarRecord&, int button) {
    switch (button) {
    case maskPaintButton: ToggleMaskPainting(); break;
    case animationButton: SendFrameCommand(IDM_ANIMATION); break;
    case textToolButton: TypeText(); break;
    case colorMapButton: OpenColorMap(); break;
    default: ToggleTool(button);
    }
    if (currentTool != Tool::Crop)
        CancelCrop();
    // These checks follow every button, so letting go of the pen, which leaves Tool::None, also
    // drops a floating selection. A completed TypeText keeps it by taking up Tool::Selection.
    if (currentTool != Tool::Selection && currentTool != Tool::ImageMode && currentTool != Tool::Zoom)
        DropSelection(DropMode::Keep);
}

constexpr MSD rgmsdStyleBar[] = {{WM_CLOSE, MsgBarClose<IDM_STYLE_BAR>}};

}  // namespace

constexpr BarDesign styleBarDesign{
    .className = "StyleBar",
    .childId = 702,
    .stripResource = IDB_STYLEBAR,
    .buttons = buttons,
    .act = StyleBarButton,
    .messages = rgmsdStyleBar,
    .commands = rgcmdFrameBar,
};

void ReleaseStyleBarButtons() {
    // Only the buttons change here; lastPaintTool stays, so that ApplyZoomMode can return to it.
    for (int button = penToolButton; button <= maskPaintButton; ++button)
        SetBarButtonState(styleBar, button, false);
}

void ChooseSelectionTool() {
    if (currentTool == Tool::Selection || currentTool == Tool::ColorRegion)
        return;
    // Latched first, because ToggleTool takes an unpressed button for one that was just let go and
    // would leave no tool.
    LatchBarButton(styleBar, selectionToolButton);
    StyleBarButton(styleBar, selectionToolButton);
}
