// A frame that looks raised or sunken, by the two colours of its edges.

#include "common/pixels/geometry.h"
#include "common/win/guards.h"
#include "libs/uikit/uikit.h"

namespace {

// The two edges that meet in `corner`, each up to, but not including, its far end.
void DrawEdges(HDC dc, HPEN pen, Point corner, Point opposite) {
    Selected selected(dc, pen);
    for (Point end : {Point{opposite.x, corner.y}, Point{corner.x, opposite.y}}) {
        MoveToEx(dc, corner.x, corner.y, nullptr);
        LineTo(dc, end.x, end.y);
    }
}

}  // namespace

BOOL WINAPI BrziZel(HWND window, int x, int y, int width, int height, COLORREF light, COLORREF dark, int penWidth) {
    const GdiObject<HPEN> lightPen(CreatePen(PS_SOLID, penWidth, light));
    const GdiObject<HPEN> darkPen(CreatePen(PS_SOLID, penWidth, dark));
    const WindowDC dc(window);
    if (!lightPen || !darkPen || !dc)
        return FALSE;

    const Point topLeft{x, y}, bottomRight{x + width - 1, y + height - 1};
    SetROP2(dc, R2_COPYPEN);
    DrawEdges(dc, lightPen.get(), topLeft, bottomRight);
    DrawEdges(dc, darkPen.get(), bottomRight, topLeft);
    return TRUE;
}
