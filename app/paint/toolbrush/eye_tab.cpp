// The Eye tab: a loupe on the active layer that follows the mouse.
#include "app/paint/toolbrush/loupe.h"
#include "app/paint/toolbrush/tabs.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/window.h"

namespace {

constexpr Point zoomNumberPlace{193, 147}, lockNumberPlace{194, 34};

int eyeZoom = 1;
bool eyeLock = false;

// The centre of the last picture and the mouse's place in it, as loupe.h counts them.
Point eyeCentre, eyePoint;

void DrawMagnified(HDC dc, const Dib& layer, const LoupeView& view) {
    // The system is given only the part, as it may convert all that it is given.
    Dib part = Dib::Like(layer.header, view.source.Extent());
    // Without the temporary bitmap the loupe keeps the dark ground that DrawLoupe has already
    // filled.
    if (!part)
        return;
    CopyPixels(layer.Pixels().Part(view.source), part.Pixels());
    // This mode doesn't blend neighbours, so an enlarged pixel stays a solid square.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, view.picture.x, view.picture.y, view.picture.width, view.picture.height, 0, 0, view.source.width,
                  view.source.height, part.bits.data(), part.header.Info(), DIB_RGB_COLORS, SRCCOPY);
}

// The hairs begin at the pixel's edges and run outwards, which leaves its colour open to view.
// Inverting what lies below lets the marker show on both light and dark pixels.
void DrawMarker(HDC dc, Rect pixel) {
    constexpr int hair = 16;
    const Point middle = pixel.Origin() + Point{pixel.width / 2, pixel.height / 2};
    InvertFrame(dc, pixel);
    PatBlt(dc, pixel.x - hair, middle.y, hair, 1, DSTINVERT);
    PatBlt(dc, pixel.Right(), middle.y, hair, 1, DSTINVERT);
    PatBlt(dc, middle.x, pixel.y - hair, 1, hair, DSTINVERT);
    PatBlt(dc, middle.x, pixel.Bottom(), 1, hair, DSTINVERT);
}

void DrawLoupe(HDC dc, Rect area) {
    FillArea(dc, area, darkBrush.get());
    if (!HasImage())
        return;
    const Slot& slot = ActiveSlot();
    const LoupeView view = LayOutLoupe(slot.slotSize(), slot.view.viewScroll.Origin(), eyeCentre, eyePoint, eyeZoom);
    DrawMagnified(dc, ActiveLayer().picture.dib, view);
    DrawMarker(dc, view.marker);
}

}  // namespace

// Takes a point of the view. While another tab is up nothing is updated, so the loupe keeps its
// last centre and point.
void PaintEyeView(Point point) {
    if (toolBrushTab != ToolBrushTab::Eye || !HasImage())
        return;
    const Point pixel = ActiveSlot().view.ToImage(point);
    // Turns a row counted from the top into a distance from the bottom edge: in an image 100 high,
    // row 10 becomes 90.
    eyePoint = {pixel.x, ActiveSlot().slotSize().height - pixel.y};
    // Needs the new eyePoint, since LockedCentre compares it with the old centre to decide whether
    // the loupe must move.
    eyeCentre = eyeLock ? LockedCentre(eyeCentre, eyePoint, eyeZoom) : eyePoint;
    RedrawToolBrushControl(loupeId);
}

void PaintLoupe(HWND pane) {
    const WindowDC dc(pane);
    const SelectedPalette palette(dc, ScreenPalette(), true);
    const Rect area = ClientRect(pane);
    // The ground, picture and marker are put together in a buffer, so the dark fill isn't seen
    // flashing on each mouse move.
    PaintBuffered(dc, area, [=](HDC buffer) { DrawLoupe(buffer, area); });
}

void PaintEyeNumbers(HDC dc) {
    DrawLabel(dc, zoomNumberPlace, std::to_string(eyeZoom), uiFont.get(), sysColors.darkShadow);
    DrawLabel(dc, lockNumberPlace, eyeLock ? "1" : "0", uiFont.get(), sysColors.darkShadow);
}

// An id other than the lock and zoom-in buttons counts as zoom out. The clamp makes further clicks
// at 1 or at largestEyeZoom harmless.
LRESULT CmdEyeButton(HWND window, WORD id, WORD, HWND) {
    if (id == eyeLockButtonId)
        eyeLock = !eyeLock;
    else
        eyeZoom = std::clamp(eyeZoom + (id == eyeZoomInButtonId ? 1 : -1), 1, largestEyeZoom);
    // The zoom and lock numbers lie outside the loupe's pane, so redrawing that pane alone would
    // leave them out of date.
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

LRESULT MsgToolBrushRButtonDown(HWND window, UINT, WPARAM, LPARAM lparam) {
    const auto [x, y] = MousePoint(lparam);
    // A static control lets mouse clicks through to its parent, so the window has to find the
    // loupe itself. Skipping invisible children keeps the hidden loupe from reacting on other
    // tabs.
    if (ChildWindowFromPointEx(window, {x, y}, CWP_SKIPINVISIBLE) == GetDlgItem(window, loupeId))
        CmdEyeButton(window, eyeLockButtonId, BN_CLICKED, nullptr);
    return 0;
}
