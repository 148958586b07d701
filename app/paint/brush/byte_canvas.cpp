/*
 * Lets GDI draw into an 8-bit DIB section whose bytes are then read through a PixelView. If the
 * header or the section cannot be made, the section stays empty, which operator bool reports.
 */
#include "app/paint/brush/byte_canvas.h"

#include <mmsystem.h>

#include "common/pixels/gray_ramp.h"
#include "common/pixels/layer_header.h"

ByteCanvas::ByteCanvas(Size size) {
    std::optional<LayerHeader> header = LayerHeader::For(size.width, size.height, 8);
    if (!header)
        return;
    FillGrayRamp(header->colors);
    void* bits = nullptr;
    section.reset(CreateDIBSection(nullptr, header->Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels = header->View(static_cast<uint8_t*>(bits));
}

void ByteCanvas::DrawOval(Rect box, uint8_t outline, uint8_t inside) {
    const BitmapDC dc(section.get());
    // DIBINDEX names a colour table entry directly, so the byte is stored without a search for the
    // nearest colour.
    const GdiObject<HPEN> pen(CreatePen(PS_INSIDEFRAME, 1, DIBINDEX(outline)));
    const GdiObject<HBRUSH> brush(CreateSolidBrush(DIBINDEX(inside)));
    const Selected selectedPen(dc, pen.get()), selectedBrush(dc, brush.get());
    Ellipse(dc, box.x, box.y, box.Right(), box.Bottom());
}

PixelView ByteCanvas::Pixels() {
    // GDI may batch its drawing, and direct access to the bits must wait for it.
    GdiFlush();
    return pixels;
}
