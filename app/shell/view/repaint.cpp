// Paints an image window: the image, the margins around it, the rulers and the crop frame. Each pixel is painted once,
// so nothing flickers.
#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/painter.h"
#include "app/shell/view/rulers.h"
#include "app/shell/view/view_options.h"
#include "common/pixels/view_geometry.h"
#include "common/win/window.h"

namespace {

// Hatches as much of `area` as neither the image nor a ruler covers.
void FillMarginRect(HDC dc, Rect image, Rect area) {
    const SavedDC saved(dc);
    ExcludeClipRect(dc, image.x, image.y, image.Right(), image.Bottom());
    FillArea(dc, Intersection(area, Rect::FromEdges(rulerOffset(), rulerOffset(), area.Right(), area.Bottom())),
             hatchBrush.get());
}

// The crop frame is drawn by inverting, so it must cover exactly what has just been painted and nothing else.
void PaintArea(HDC dc, int index, Rect area) {
    Slot& slot = slots[index];
    const SavedDC saved(dc);
    ClipTo(dc, area);
    RECT visible{};
    GetClipBox(dc, &visible);
    area = Intersection(area, ToRect(visible));
    if (area.Empty() || IsIconic(slot.slotWindow))
        return;

    const bool active = index == activeSlot;
    const SelectedPalette palette(dc, active || !ScreenPalette() ? ScreenPalette() : halftonePalette.get(), !active);
    PaintViewPixels(dc, slot, area);
    FillMarginRect(dc, ShownRect(slot.view), area);
    if (rulersShown)
        PaintRulers(slot.slotWindow, dc, slot.view, area);
    if (active)
        DrawCropFrame(dc);
}

}  // namespace

void PaintImageView(HDC dc, int slot) {
    PaintArea(dc, slot, ClientRect(slots[slot].slotWindow));
}

void RepaintImage(int slot) {
    if (slot == activeSlot && floatActive())
        RenderFloatingSelection();
    else if (const HWND window = slots[slot].slotWindow)
        PaintImageView(WindowDC(window), slot);
}

void RepaintImageArea(Rect area) {
    if (const HWND window = ActiveSlot().slotWindow)
        PaintArea(WindowDC(window), activeSlot, WindowAreaOf(ActiveSlot().view, area));
}
