/*
 * Draws ellipses with GDI into an 8-bit DIB section that is read back as bytes. Draw does not
 * clear the buffer first, so marks from earlier calls stay wherever the new ellipse does not cover
 * them.
 */
#include "app/paint/brush/oval_canvas.h"

#include <mmsystem.h>

#include "common/pixels/layer_header.h"

OvalCanvas::OvalCanvas(Size size) {
    std::optional<LayerHeader> header = LayerHeader::For(size.width, size.height, 8);
    if (!header)
        return;
    void* bits = nullptr;
    section.reset(CreateDIBSection(nullptr, header->Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels = header->View(static_cast<const uint8_t*>(bits));
}

void OvalCanvas::Draw(Rect box, uint8_t outline, uint8_t inside) {
    const BitmapDC dc(section.get());
    const GdiObject<HPEN> pen(CreatePen(PS_INSIDEFRAME, 1, DIBINDEX(outline)));
    const GdiObject<HBRUSH> brush(CreateSolidBrush(DIBINDEX(inside)));
    const Selected selectedPen(dc, pen.get()), selectedBrush(dc, brush.get());
    Ellipse(dc, box.x, box.y, box.Right(), box.Bottom());
    // Pixels() merely hands out the view, so the batched drawing has to be finished here.
    GdiFlush();
}
