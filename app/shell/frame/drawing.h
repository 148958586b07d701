// The screen's facts, and the colours, pens, brushes and fonts that all of the editor's windows draw with. The frame
// makes them, and renews them when the display or the system's colours change.
#pragma once

#include "common/pixels/geometry.h"
#include "common/win/guards.h"

inline Size screenSize;
inline int screenBpp = 32;
inline GdiObject<HPALETTE> halftonePalette;

struct SystemColors {
    COLORREF shadow, face, highlight, darkShadow;
};
inline SystemColors sysColors;

struct SharedPens {
    GdiObject<HPEN> light, dark;
};
inline SharedPens sharedPens;
inline GdiObject<HBRUSH> lightBrush, darkBrush, hatchBrush, tooltipBrush;
inline GdiObject<HFONT> uiFont, labelFont;

// What to select (with SelectedPalette) before drawing the active image: null unless the screen has a palette.
HPALETTE ScreenPalette();

// Makes all of the above. The other two renew their share of it.
void CreateDrawingObjects();
void UpdateScreenFacts();
void UpdateSysColors();
