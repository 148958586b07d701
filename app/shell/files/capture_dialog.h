// The dialog in which the user says what to capture.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

struct CapturePlan {
    std::vector<HWND> targets;  // in the order of capturing; null is the whole screen
    bool single = false;        // one target, which is captured after the delay even if it is a window
};

// Nothing after Cancel. The delay is left in captureDelay.
std::optional<CapturePlan> AskWhatToCapture(HWND owner);
