/*
 * Keeps the shared drawing objects and the facts about the screen up to date. CreateDrawingObjects
 * makes the fonts and the tooltip brush once, then calls the two update functions, which can be
 * called again later to replace their own share. ScreenPalette chooses from the results at drawing
 * time.
 */
#include "app/shell/frame/drawing.h"

#include "app/shell/document/slots.h"
#include "libs/uikit/uikit.h"

HPALETTE ScreenPalette() {
    // Above 8 bits per pixel a screen shows colours directly and needs no palette.
    if (screenBpp > 8)
        return nullptr;
    const HPALETTE own = HasImage() && !ActiveSlot().IsTrueColor() ? ActiveSlot().layerPalette.get() : nullptr;
    // A 24-bit image, no image, or one without a palette of its own falls back to the halftone
    // palette.
    return own ? own : halftonePalette.get();
}

void CreateDrawingObjects() {
    constexpr int letterWidth = 5, labelHeight = 11, uiHeight = 13;
    constexpr COLORREF paleYellow = RGB(255, 255, 192);
    labelFont.reset(CreateZelFont(FALSE, FALSE, FW_NORMAL, letterWidth, labelHeight));
    uiFont.reset(CreateZelFont(FALSE, FALSE, FW_NORMAL, letterWidth, uiHeight));
    tooltipBrush.reset(CreateSolidBrush(paleYellow));
    UpdateScreenFacts();
    UpdateSysColors();
}

void UpdateScreenFacts() {
    // A null window gives the device context of the whole screen.
    const WindowDC screen(nullptr);
    screenSize = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    screenBpp = GetDeviceCaps(screen, BITSPIXEL);
    halftonePalette.reset(CreateHalftonePalette(screen));
}

void UpdateSysColors() {
    // The colours must be read before the pens and brushes below, which are made from them.
    sysColors = {
        .shadow = GetSysColor(COLOR_GRAYTEXT),
        .face = GetSysColor(COLOR_MENU),
        .highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
        .darkShadow = GetSysColor(COLOR_3DDKSHADOW),
    };
    // The hatch lies on white. Where menus are white too, a white picture would have no visible edge.
    constexpr COLORREF white = RGB(255, 255, 255), silver = RGB(192, 192, 192);
    hatchBrush.reset(CreateHatchBrush(HS_DIAGCROSS, sysColors.face == white ? silver : sysColors.face));
    sharedPens.light.reset(CreatePen(PS_SOLID, 0, sysColors.highlight));
    sharedPens.dark.reset(CreatePen(PS_SOLID, 0, sysColors.darkShadow));
    lightBrush.reset(CreateSolidBrush(sysColors.highlight));
    darkBrush.reset(CreateSolidBrush(sysColors.darkShadow));
}
