// What the floating selection tells the windows. All of these do nothing where the window does not exist.
#pragma once

#include "common/pixels/geometry.h"

// Just before a selection starts to float, and just after it has ended.
void SelectionStarting();
void SelectionEnded();

// Paint the active image's window from the display buffer as it is: all of it, or what a selection and its frame take
// up when it has this area of the image.
void RepaintSelectionWindow();
void RepaintSelectionArea(Rect area);

// Put the ToolBrush window's trackbars back to no rotation, and to no fade.
void ResetDegreesTrackbar();
void ResetFadeTrackbar();
