// The floating selection in its image window: the repainting, and the frame that marches round it.

#include "app/paint/selection/floating.h"
#include "app/paint/selection/gestures.h"
#include "app/paint/selection/notify.h"
#include "app/paint/selection/selection_tool.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/painting.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/view_options.h"
#include "common/pixels/view_geometry.h"
#include "common/win/window.h"

namespace {

constexpr UINT marchInterval = 150;  // milliseconds

// The outer frame lies this far from the inner one, in window pixels.
constexpr int frameReach = 1;

bool marchPhase = false;

// Lets `draw` work on a part of the active image's window, but never on its rulers.
void DrawInWindow(Rect part, auto draw) {
    const HWND window = ActiveSlot().slotWindow;
    if (!window || IsIconic(window))
        return;
    const WindowDC dc(window);
    const SavedDC saved(dc);
    ClipTo(dc, Intersection(part, ClientRect(window).Moved({rulerOffset(), rulerOffset()})));
    draw(dc);
}

// Each tick inverts one of the two frames, so they blink in turn.
void DrawSelectionFrame() {
    marchPhase = !marchPhase;
    const Rect frame = selectionRect().Grown(marchPhase ? frameReach : 0);
    DrawInWindow(frame, [=](HDC dc) { InvertFrame(dc, frame); });
}

}  // namespace

void OnSelectionTimer() {
    if (floatActive() && !selectionGrab)
        DrawSelectionFrame();
}

void SelectionStarting() {
    if (!frameWindow)
        return;
    ChooseSelectionTool();
    SetTimer(frameWindow, selectionTimer, marchInterval, nullptr);
}

void SelectionEnded() {
    ReleaseSelection();
    KillTimer(frameWindow, selectionTimer);
}

void RepaintSelectionWindow() {
    if (const HWND window = ActiveSlot().slotWindow)
        PaintImageView(WindowDC(window), activeSlot);
}

void RepaintSelectionArea(Rect area) {
    const Viewport& view = ActiveSlot().view;
    DrawInWindow(Union(WindowAreaOf(view, area), view.ToWindow(area).Grown(frameReach)),
                 [](HDC dc) { PaintImageView(dc, activeSlot); });
}
