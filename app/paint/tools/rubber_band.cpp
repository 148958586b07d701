#include "app/paint/tools/rubber_band.h"

#include <cstdlib>

#include "app/paint/tools/auto_scroll.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/frame.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/view_options.h"

namespace {

constexpr UINT autoScrollInterval = 50;

struct OpenBand {
    HWND window;
    ObjectShape shapeKind;
    Point anchor;    // in image pixels, so that it stays on its pixel while the view scrolls
    Point mouse;     // this and the corners are in window pixels
    Point from, to;  // as drawn
    bool timerRunning = false;
};
std::optional<OpenBand> rubberBand;

const Viewport& View() {
    return ActiveSlot().view;
}

// The band passes through the middle of the pixels that a line will join, and around those of any other shape.
Point WindowCorner(Point pixel) {
    const int inset = View().Enlarged() && rubberBand->shapeKind == ObjectShape::Line ? View().Factor() / 2 : 0;
    return View().ToWindow(pixel) + Point{inset, inset};
}

// In an enlarged view the band takes in the whole of the pixel under the mouse.
Point FarPixel(Point mouse) {
    return View().ToImage(mouse) + (View().Enlarged() ? Point{1, 1} : Point{});
}

void DrawRubberShape() {
    const Point from = rubberBand->from, to = rubberBand->to;
    switch (rubberBand->shapeKind) {
    case ObjectShape::Rectangle: Rectangle(captureDC, from.x, from.y, to.x, to.y); break;
    case ObjectShape::Line: DrawClippedLine(from, to); break;
    default: Ellipse(captureDC, from.x, from.y, to.x, to.y); break;
    }
}

// Only while the band is erased.
void FollowMouse() {
    OpenBand& band = *rubberBand;
    band.from = WindowCorner(band.anchor);
    band.to = WindowCorner(FarPixel(band.mouse));
    if (band.shapeKind == ObjectShape::Circle) {
        const Point center = band.from;
        const int radius = std::max(std::abs(band.to.x - center.x), std::abs(band.to.y - center.y));
        band.from = center - Point{radius, radius};
        band.to = center + Point{radius, radius};
    }
}

void RunTimer(bool run) {
    if (std::exchange(rubberBand->timerRunning, run) == run)
        return;
    if (run)
        SetTimer(frameWindow, autoScrollTimer, autoScrollInterval, nullptr);
    else
        KillTimer(frameWindow, autoScrollTimer);
}

// Only while the band is erased. The timer goes on for as long as the view can move.
void AutoScrollView() {
    const std::optional<Point> step = AutoScrollStep(View(), rubberBand->mouse, rulerOffset());
    const Point before = View().viewScroll.Origin();
    if (step) {
        ScrollImage(*step);
        UpdateWindow(rubberBand->window);
    }
    RunTimer(View().viewScroll.Origin() != before);
}

Band BandEndingAt(Point mouse) {
    const OpenBand& open = *rubberBand;
    Band band{open.anchor, FarPixel(mouse)};
    if (open.shapeKind == ObjectShape::Circle) {
        band.from = View().ToImage(open.from);
        band.to = View().ToImage(open.to);
    } else if (open.shapeKind != ObjectShape::Ellipse) {
        const Size size = ActiveSlot().slotSize();
        const Rect corners = Rect::Of({size.width + 1, size.height + 1});
        band.from = NearestInside(corners, band.from);
        band.to = NearestInside(corners, band.to);
    }
    return band;
}

}  // namespace

void ShapeBegin(HWND window, Point point, ObjectShape shape) {
    if (mouseCaptured)
        return;
    BeginCaptureDC(window);
    rubberBand = OpenBand{window, shape, View().ToImage(point), point};
    rubberBand->from = rubberBand->to = WindowCorner(rubberBand->anchor);
    DrawRubberShape();
}

void ShapeMove(Point point) {
    if (!rubberBand)
        return;
    DrawRubberShape();
    rubberBand->mouse = point;
    AutoScrollView();
    FollowMouse();
    DrawRubberShape();
}

std::optional<Band> ShapeEnd(Point point) {
    if (!rubberBand)
        return std::nullopt;
    const Band band = BandEndingAt(point);
    AbandonShape();
    return band;
}

void AbandonShape() {
    if (!rubberBand)
        return;
    DrawRubberShape();
    RunTimer(false);
    rubberBand.reset();
    EndCaptureDC();
}

void OnAutoScrollTimer() {
    // A tick may still be in the queue after the timer has been stopped.
    if (rubberBand && rubberBand->timerRunning)
        ShapeMove(rubberBand->mouse);
}
