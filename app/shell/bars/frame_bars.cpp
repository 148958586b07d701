/*
 * Creates the frame's four bars, lays them out and keeps their visibility and enabled buttons in
 * step with the editor. What is visible follows from each bar's `shown` flag and from image mode;
 * the toggle commands change the flag and have the frame laid out or the mode applied again.
 * DockFrameBars then places the docked bars and shows or hides all four.
 */
#include "app/shell/bars/frame_bars.h"

#include "app/shell/bars/bar_drag.h"
#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/docking.h"
#include "app/shell/bars/tooltip.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/notify.h"
#include "common/win/window.h"

namespace {

// `shown` is what the View menu has set. The StyleBar or the ImageBar can have it set and still be
// hidden, because the other mode is on.
bool IsBarVisible(const BarRecord& bar) {
    return bar.shown && &bar != (InImageMode() ? &styleBar : &imageBar);
}

void ToggleBarVisible(BarRecord& bar) {
    bar.shown = !bar.shown;
    RelayoutFrame();
}

}  // namespace

bool RegisterBarClasses() {
    return std::ranges::all_of(frameBars, [](const BarRecord* bar) { return RegisterBarClass(bar->design); });
}

bool CreateFrameBars(HWND frame) {
    toolBar.pressed.set(zoomModeButton).set(toolBrushButton);
    for (int i = 0; i < frameBarCount; ++i) {
        // The side must be known before the window is made. barDockSide and frameBars share the
        // order of FrameBar.
        frameBars[i]->side = barDockSide[i];
        if (!CreateBar(frame, *frameBars[i]))
            return false;
    }
    return CreateTooltipWindow(frame);
}

std::vector<BarRecord*> DockedBars() {
    // This order decides the stacking, and differs from that of frameBars: the ImageBar comes
    // straight after the StyleBar, whose place it takes, so the PaletteBar stays innermost in both
    // modes.
    std::vector<BarRecord*> docked{&toolBar, &styleBar, &imageBar, &paletteBar};
    std::erase_if(docked, [](const BarRecord* bar) { return bar->floating || !IsBarVisible(*bar); });
    return docked;
}

Rect DockFrameBars(Rect area) {
    const std::vector<BarRecord*> docked = DockedBars();
    std::vector<DockSide> sides;
    for (const BarRecord* bar : docked)
        sides.push_back(bar->side);
    const DockLayout layout = DockBars(area, sides);
    for (size_t i = 0; i < docked.size(); ++i)
        PlaceWindow(docked[i]->hwnd, layout.places[i]);
    // Goes through all four, as floating and hidden bars are not among the docked ones. SW_SHOWNA
    // shows a bar without activating it.
    for (const BarRecord* bar : frameBars)
        ShowWindow(bar->hwnd, IsBarVisible(*bar) ? SW_SHOWNA : SW_HIDE);
    // The status bar, which is laid out first, has lost its texts.
    ShowCurrentColorStatus();
    return layout.rest;
}

void UpdateBarsForSystemChange() {
    for (const BarRecord* bar : frameBars) {
        if (bar->floating)
            ResizeWindow(bar->hwnd, FloatingBarSize(*bar, WindowRect(bar->hwnd)));
        RedrawBar(*bar);
    }
}

bool IsBarShown(FrameBar bar) {
    return frameBars[bar]->shown;
}

void EnableToolBarButtons(bool enable) {
    // The two ranges on the ToolBar leave out the undo buttons between them, which
    // UpdateUndoButtons sees to.
    EnableBarButtons(toolBar, saveImageButton, cutSelectionButton, enable);
    EnableBarButtons(toolBar, zoomModeButton, bitsPerPixelButton, enable);
    EnableBarButtons(styleBar, penToolButton, colorMapButton, enable);
    EnableBarButtons(paletteBar, colorsUpButton, colorsDownButton, enable);
    UpdateUndoButtons();
}

LRESULT CmdToggleToolBar(HWND, WORD, WORD, HWND) {
    ToggleBarVisible(toolBar);
    return 0;
}

LRESULT CmdTogglePaletteBar(HWND, WORD, WORD, HWND) {
    ToggleBarVisible(paletteBar);
    return 0;
}

LRESULT CmdTogglePaintImageBar(HWND, WORD command, WORD, HWND) {
    // One handler serves two menu items. The item of the bar that the present mode does not use is
    // ignored.
    if ((command == IDM_IMAGE_BAR) != InImageMode())
        return 0;
    BarRecord& bar = InImageMode() ? imageBar : styleBar;
    bar.shown = !bar.shown;
    ApplyImageMode();
    return 0;
}
