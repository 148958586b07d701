// Choosing and editing colours.
#pragma once

#include <optional>

#include "app/shell/colors/color_roles.h"

// The system's colour box; gives `color` back when it is cancelled.
COLORREF ChooseColorKeep(HWND owner, COLORREF color);

// Lets the user change a colour for the active image: in the colour box for a 24-bit image, else in the colour map.
// False when the colour is as it was, which is how a cancelled box ends.
bool ChooseImageColor(HWND owner, ImageColor& color);
// The same, for a caller that takes the colour chosen even where it is the one it started from. Nothing on Cancel.
std::optional<ImageColor> AskImageColor(HWND owner, ImageColor start);

// Edits the current role's colour of a 24-bit image, or else this entry of the colour table, which is recorded and
// shown at once. False when nothing was changed.
bool EditPaletteEntry(HWND owner, int index);

// With ReservedOnly the user's choice is left in reservedIndex or reservedRgb. True when the user ended it with OK.
enum class ColorMapMode { Roles, ReservedOnly };
bool ShowColorMapDialog(HWND owner, ColorMapMode mode);

// Shows the current role's colour in the status bar.
void ShowCurrentColorStatus();

// Fills a control with one colour.
void PaintColorSwatch(HWND control, COLORREF color);
// What a colour looks like on the active image.
COLORREF ShownColor(ImageColor color);

LRESULT CmdColorMap(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdColorMask(HWND owner, WORD command, WORD notification, HWND control);
