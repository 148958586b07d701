// The one tooltip that all bars share. It comes up after the cursor has rested on a button, and while it is up it
// follows the cursor from button to button at once.
#pragma once

#include "app/shell/bars/bar.h"

bool CreateTooltipWindow(HWND frame);

// The cursor has come onto this button.
void ArmBarTooltip(const BarRecord& bar, int button);
// The cursor has left this bar, perhaps for another one that has taken the tooltip over already.
void LeaveBarTooltip(const BarRecord& bar);
void CancelBarTooltip();

// Its timers run on the bar's window, which hands them on.
void OnTooltipTimer(UINT_PTR timer);
