// The frame's four bars, as they see each other.
#pragma once

#include <vector>

#include "app/paint/tools/tool_state.h"
#include "app/shell/bars/bar.h"
#include "app/shell/frame/frame.h"

extern const BarDesign toolBarDesign, styleBarDesign, paletteBarDesign, imageBarDesign;

inline BarRecord toolBar{toolBarDesign}, styleBar{styleBarDesign}, paletteBar{paletteBarDesign},
    imageBar{imageBarDesign};

// By FrameBar.
constexpr BarRecord* frameBars[] = {&toolBar, &styleBar, &paletteBar, &imageBar};

// Those that are docked and can be seen, from the frame's edge inwards.
std::vector<BarRecord*> DockedBars();

// The commands of a bar that has none of its own.
constexpr CMD rgcmdFrameBar[] = {forwardEditCommands, forwardViewCommands};

// Closing a floating bar hides it, as its item of the View menu does.
template <WORD toggleCommand>
LRESULT MsgBarClose(HWND, UINT, WPARAM, LPARAM) {
    SendFrameCommand(toggleCommand);
    return 0;
}

// In image mode the ImageBar takes the StyleBar's place.
inline bool InImageMode() {
    return toolBar.pressed[imageModeButton];
}
// Shows the bar of the present mode and takes up its tool.
void ApplyImageMode();

// The tool last chosen on the StyleBar, to which zoom mode and image mode return.
inline Tool lastPaintTool = Tool::None;

void ReleaseStyleBarButtons();
