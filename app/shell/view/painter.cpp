/*
 * Scales the visible part of a slot's image to the screen and lays the grid over it.
 * PaintViewPixels cuts the area down to the image; without a grid BlitViewTile then draws straight
 * to the target, with one both steps go through a buffer. Scaling and grid both start from the
 * whole view and not from the area, so partial repaints fit together.
 */
#include "app/shell/view/painter.h"

#include "app/shell/frame/painting.h"
#include "app/shell/view/view_options.h"
#include "common/pixels/stepping.h"
#include "common/pixels/view_geometry.h"

namespace {

// A tile is scaled in bands so low that each stays in the processor's cache on its way to the screen.
constexpr int bandHeight = 32;

void BlitViewTile(HDC dc, Slot& slot, Rect area) {
    const Viewport& view = slot.view;
    const Rect shown = ShownRect(view);
    const ConstPixelView source = slot.Display().TopDown().Part(view.viewScroll).TopDown();
    // Worked out for the whole visible part and cut to the area below. Steps started at the area's
    // own edge could pick other source pixels than a full repaint.
    const std::vector<int> columns = ViewSteps(source.width, view.slotZoom);
    const std::vector<int> rows = ViewSteps(source.height, view.slotZoom);

    // Each index shows its entry, even one past the table that a file gave, such as a mask colour.
    LayerHeader band = slot.MainLayer().layerHeader();
    band.biClrUsed = slot.IsTrueColor() ? 0 : ColorCount(slot.slotBpp);
    std::vector<uint8_t> tileBits(static_cast<size_t>(RowStride(area.width, band.biBitCount)) * bandHeight);
    for (int top = area.y; top < area.Bottom(); top += bandHeight) {
        // The last band may be lower: 70 rows make bands of 32, 32 and 6. With the image's bottom
        // at 100, the band at top 0 takes its rows from 100 - 0 - 32 = 68 on.
        const int height = std::min(bandHeight, area.Bottom() - top);
        if (!band.Reshape(area.width, height, band.biBitCount))
            return;
        // Rows count from the bottom here, as in the buffers.
        SamplePixels(source, band.View(tileBits.data()), std::span(columns).subspan(area.x - shown.x),
                     std::span(rows).subspan(shown.Bottom() - top - height));
        SetDIBitsToDevice(dc, area.x, top, area.width, height, 0, 0, 0, height, tileBits.data(), band.Info(),
                          DIB_RGB_COLORS);
    }
}

void PaintGrid(HDC dc, const Viewport& view, Rect area) {
    const GridSettings& grid = gridSettings;
    const Rect& visible = view.viewScroll;
    const GdiObject<HBRUSH> brush(CreateSolidBrush(grid.gridColor));
    const auto drawLine = [&](Rect line) {
        if (const Rect part = Intersection(line, area); !part.Empty())
            FillArea(dc, part, brush.get());
    };
    // Horizontal mode leaves out the vertical lines and Vertical mode the horizontal ones; another
    // mode draws both.
    if (grid.gridMode != GridMode::Horizontal)
        for (int x : GridLines(grid.gridStartX, grid.gridSpacingX, {visible.x, visible.Right()}, view.slotZoom))
            drawLine({view.viewRect.x + x, area.y, 1, area.height});
    if (grid.gridMode != GridMode::Vertical)
        for (int y : GridLines(grid.gridStartY, grid.gridSpacingY, {visible.y, visible.Bottom()}, view.slotZoom))
            drawLine({area.x, view.viewRect.y + y, area.width, 1});
}

}  // namespace

Rect ShownRect(const Viewport& view) {
    return Rect::At(view.viewRect.Origin(), view.ToWindow(view.viewScroll.Extent()));
}

void PaintViewPixels(HDC dc, Slot& slot, Rect area) {
    area = Intersection(area, ShownRect(slot.view));
    if (area.Empty())
        return;
    if (!gridShown)
        return BlitViewTile(dc, slot, area);
    // Drawn directly, the image would cover the old grid lines for a moment and make them flicker.
    PaintBuffered(dc, area, [&](HDC buffer) {
        BlitViewTile(buffer, slot, area);
        PaintGrid(buffer, slot.view, area);
    });
}
