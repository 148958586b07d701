/*
 * Draws fills, outlines, labels and inverted frames, and can run any drawing through an off-screen
 * bitmap.
 */
#include "app/shell/frame/painting.h"

#include "common/win/guards.h"
#include "common/win/window.h"

void FillArea(HDC dc, Rect area, HBRUSH brush) {
    const RECT edges = ToRECT(area);
    FillRect(dc, &edges, brush);
}

void FillArea(HDC dc, Rect area, COLORREF color) {
    // The temporary brush lives until the end of the whole expression, and so outlasts the fill.
    FillArea(dc, area, GdiObject<HBRUSH>(CreateSolidBrush(color)).get());
}

void OutlineArea(HDC dc, Rect area, COLORREF color) {
    const RECT rect = ToRECT(area);
    FrameRect(dc, &rect, GdiObject<HBRUSH>(CreateSolidBrush(color)).get());
}

void DrawLabel(HDC dc, Point at, const std::string& text, HFONT font, COLORREF color) {
    const SavedDC saved(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    TextOut(dc, at.x, at.y, text.data(), static_cast<int>(text.size()));
}

void InvertFrame(HDC dc, Rect area) {
    const SavedDC saved(dc);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetROP2(dc, R2_NOT);
    Rectangle(dc, area.x, area.y, area.Right(), area.Bottom());
}

void PaintBuffered(HDC dc, Rect area, const std::function<void(HDC)>& draw) {
    if (area.Empty())
        return;
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, area.width, area.height));
    // Without a bitmap the drawing goes straight to the target, so it is still shown.
    if (!bitmap)
        return draw(dc);
    const BitmapDC buffer(bitmap.get());
    const SelectedPalette palette(buffer, static_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL)), true);
    // Shifts the origin so that `draw` can keep the coordinates of `dc`. For an area at (100, 50),
    // that point lands on the bitmap's (0, 0), which is why the copy below reads from area.x and
    // area.y too.
    SetWindowOrgEx(buffer, area.x, area.y, nullptr);
    draw(buffer);
    BitBlt(dc, area.x, area.y, area.width, area.height, buffer, area.x, area.y, SRCCOPY);
}
