// The ToolBar: the commonest commands, zoom mode and image mode.

#include "app/imageops/palette/palette_commands.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/resources/artwork/artwork.h"
#include "app/resources/strings.h"
#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

// The numbers used in ToolBarButton are places in this table. An entry without a case there has
// its id sent to the frame as a command, so a new entry needs either a command id or a case.
constexpr BarButton buttons[] = {
    gripButton,
    {"New", IDM_NEW},
    {"Open", IDM_OPEN},
    {"Save", IDM_SAVE},
    {"Print", IDM_PRINT},
    separatorButton,
    {"Copy", IDM_COPY},
    {"Paste", IDM_PASTE},
    {"Cut", IDM_CUT},
    {"Undo back", IDM_UNDO_BACK},
    {"Undo foward", IDM_UNDO_FORWARD},
    {"Zoom", IDS_ZOOM_TOOL, ButtonKind::Latching},
    {"Image tools", IDS_IMAGE_MODE, ButtonKind::Latching},
    {"Tools & Brush", IDM_TOOL_BRUSH, ButtonKind::Latching},
    separatorButton,
    {"Colorize", IDM_COLORIZE},
    {"Resize", IDM_RESIZE},
    {"Bits per pixel", IDS_BITS_PER_PIXEL},
    separatorButton,
    {"Full screen", IDM_FULL_SCREEN, ButtonKind::Latching},
    {"Help", IDM_HELP},
    gripButton,
};

void ApplyZoomMode() {
    CancelCrop();
    if (toolBar.pressed[zoomModeButton]) {
        // Zoom takes the place of the StyleBar's tools and of mask painting. lastPaintTool is left
        // alone for the way back.
        maskPaintMode = false;
        currentTool = Tool::Zoom;
        ReleaseStyleBarButtons();
    } else {
        currentTool = InImageMode() ? Tool::ImageMode : lastPaintTool;
    }
    ShowToolControls();
}

void ToolBarButton(BarRecord&, int button) {
    switch (button) {
    case zoomModeButton: return ApplyZoomMode();
    case imageModeButton: return ApplyImageMode();
    case bitsPerPixelButton: return ShowNBitDialog();
    default: return SendFrameCommand(buttons[button].id);
    }
}

constexpr MSD rgmsdToolBar[] = {{WM_CLOSE, MsgBarClose<IDM_TOOL_BAR>}};

}  // namespace

constexpr BarDesign toolBarDesign{
    .className = "ToolBar",
    .childId = 700,
    .stripResource = IDB_TOOLBAR,
    .buttons = buttons,
    .act = ToolBarButton,
    .messages = rgmsdToolBar,
    .commands = rgcmdFrameBar,
};

void ApplyImageMode() {
    if (InImageMode() && imageBar.shown)
        currentTool = Tool::ImageMode;
    // Leaving image mode goes back to zoom if its button is still down, otherwise to the last
    // painting tool. While the bar concerned is hidden, neither test changes the tool.
    if (!InImageMode() && styleBar.shown)
        currentTool = toolBar.pressed[zoomModeButton] ? Tool::Zoom : lastPaintTool;
    // A crop goes on only if the tool settled on above is Crop, so this has to follow both tests.
    if (currentTool != Tool::Crop)
        CancelCrop();
    ShowToolControls();
    RelayoutFrame();
}

void UpdateUndoButtons() {
    EnableBarButton(toolBar, undoBackButton, CanUndoBack());
    EnableBarButton(toolBar, undoForwardButton, CanUndoForward());
}

// Calls SetBarButtonState rather than ToolBarButton, which would send IDM_TOOL_BRUSH to the frame.
void ShowToolBrushButton(bool pressed) {
    SetBarButtonState(toolBar, toolBrushButton, pressed);
}

void ShowFullScreenButton(bool pressed) {
    SetBarButtonState(toolBar, fullScreenButton, pressed);
}
