// The main window, as the editor's other windows see it.
#pragma once

#include <windows.h>

#include <string>

#include "app/resources/commands.h"
#include "common/dispatch/dispatch.h"
#include "common/pixels/geometry.h"

inline HWND frameWindow;
inline HMENU frameMenu;
inline std::string frameClassName, frameTitle;

// The frame's place while it is neither maximized nor minimized. Both are saved in the settings file.
inline Rect frameRect;
inline bool frameMaximized = false;

struct FrameMetrics {
    int toolCaption;  // the caption of a tool window, with its border
    int caption;
    int frameWidth, frameHeight;  // what an image window has beyond its client area
};
inline FrameMetrics childFrameMetrics;

// Up while an image is opened, saved or created: a picture that another editor hands over then waits.
inline bool slotSetupBusy = false;

void SendFrameCommand(WORD command);

// Lays the docked bars, the status bar and the MDI client out again.
void RelayoutFrame();

// An accelerator goes to the window that has the focus. Every window that can have it lists these two records.
LRESULT CmdForwardToFrame(HWND window, WORD command, WORD, HWND);
constexpr CMD forwardEditCommands{{IDM_UNDO_FORWARD, IDM_CLEAR}, CmdForwardToFrame};
constexpr CMD forwardViewCommands{{IDM_TOOL_BAR, IDM_GRID}, CmdForwardToFrame};
