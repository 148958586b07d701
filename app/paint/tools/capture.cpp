#include "app/paint/tools/capture.h"

#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"

namespace {

HWND captureWindow;
HPALETTE previousPalette;  // of captureDC, where a screen with a palette needed ours

}  // namespace

void BeginCaptureDC(HWND window) {
    if (captureDC)
        return;
    // A paint that came later would wipe out half of an inverted pair.
    UpdateWindow(window);
    if (GetCapture() != window)
        SetCapture(window);
    mouseCaptured = true;
    captureWindow = window;
    captureDC = GetDC(window);
    if (const HPALETTE palette = ScreenPalette()) {
        previousPalette = SelectPalette(captureDC, palette, FALSE);
        RealizePalette(captureDC);
    }
    SelectObject(captureDC, GetStockObject(NULL_BRUSH));
    SetROP2(captureDC, R2_NOT);
}

void EndCaptureDC() {
    // Cleared first, as the window answers the loss of the mouse with EndToolCapture.
    mouseCaptured = false;
    if (captureDC) {
        if (previousPalette)
            SelectPalette(captureDC, std::exchange(previousPalette, nullptr), TRUE);
        ReleaseDC(captureWindow, std::exchange(captureDC, nullptr));
    }
    ReleaseCapture();
}

void DrawClippedLine(Point from, Point to) {
    from = NearestInside(ActiveSlot().view.viewRect, from);
    to = NearestInside(ActiveSlot().view.viewRect, to);
    MoveToEx(captureDC, from.x, from.y, nullptr);
    LineTo(captureDC, to.x, to.y);
}
