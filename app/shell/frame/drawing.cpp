#include "app/shell/frame/drawing.h"

#include "app/shell/document/slots.h"
#include "common/win/window.h"
#include "libs/uikit/uikit.h"

HPALETTE ScreenPalette() {
    if (screenBpp > 8)
        return nullptr;
    return HasImage() && !ActiveSlot().IsTrueColor() ? ActiveSlot().layerPalette.get() : halftonePalette.get();
}

void CreateDrawingObjects() {
    labelFont.reset(CreateZelFont(FALSE, FALSE, FW_NORMAL, 5, 11));
    uiFont.reset(CreateZelFont(FALSE, FALSE, FW_NORMAL, 5, 13));
    tooltipBrush.reset(CreateSolidBrush(RGB(255, 255, 192)));
    UpdateScreenFacts();
    UpdateSysColors();
}

void UpdateScreenFacts() {
    const WindowDC screen(nullptr);
    screenSize = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    screenBpp = GetDeviceCaps(screen, BITSPIXEL);
    halftonePalette.reset(CreateHalftonePalette(screen));
}

void UpdateSysColors() {
    sysColors = {
        .shadow = GetSysColor(COLOR_GRAYTEXT),
        .face = GetSysColor(COLOR_MENU),
        .highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
        .darkShadow = GetSysColor(COLOR_3DDKSHADOW),
    };
    hatchBrush.reset(CreateHatchBrush(HS_DIAGCROSS, sysColors.face));
    sharedPens.light.reset(CreatePen(PS_SOLID, 0, sysColors.highlight));
    sharedPens.dark.reset(CreatePen(PS_SOLID, 0, sysColors.darkShadow));
    lightBrush.reset(CreateSolidBrush(sysColors.highlight));
    darkBrush.reset(CreateSolidBrush(sysColors.darkShadow));
}

void FillArea(HDC dc, Rect area, HBRUSH brush) {
    const RECT edges = ToRECT(area);
    FillRect(dc, &edges, brush);
}

void PaintBuffered(HDC dc, Rect area, const std::function<void(HDC)>& draw) {
    if (area.Empty())
        return;
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, area.width, area.height));
    if (!bitmap)
        return draw(dc);
    const BitmapDC buffer(bitmap.get());
    const SelectedPalette palette(buffer, static_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL)), true);
    SetWindowOrgEx(buffer, area.x, area.y, nullptr);
    draw(buffer);
    BitBlt(dc, area.x, area.y, area.width, area.height, buffer, area.x, area.y, SRCCOPY);
}
