#include "app/paint/tools/capture.h"

#include "app/shell/document/slots.h"

namespace {

HWND captureWindow;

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
    SelectObject(captureDC, GetStockObject(NULL_BRUSH));
    SetROP2(captureDC, R2_NOT);
}

void EndCaptureDC() {
    // Cleared first, as the window answers the loss of the mouse with EndToolCapture.
    mouseCaptured = false;
    if (captureDC)
        ReleaseDC(captureWindow, std::exchange(captureDC, nullptr));
    ReleaseCapture();
}

void DrawClippedLine(Point from, Point to) {
    from = NearestInside(ActiveSlot().view.viewRect, from);
    to = NearestInside(ActiveSlot().view.viewRect, to);
    MoveToEx(captureDC, from.x, from.y, nullptr);
    LineTo(captureDC, to.x, to.y);
}
