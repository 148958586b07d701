/*
 * Draws a bitmap with one StretchDIBits call from two Placements, one for each axis, and then
 * fills the rest of the control with a background brush. The two public functions differ in the
 * placement: cut off at a zoom, or squeezed in whole. Both leave the control untouched when the
 * bitmap is empty.
 */
#include "app/imageops/preview/picture_pane.h"

#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/palettes.h"
#include "common/win/window.h"

namespace {

// Along one axis: where a picture goes in its pane, and how many of its pixels are shown there.
struct Placement {
    int start, length, sourceLength;
};

Placement Zoomed(int length, int paneLength, int zoom) {
    const int zoomed = ToWindowLength(length, zoom);
    if (zoomed > paneLength)
        return {0, paneLength, ToImageLength(paneLength, zoom)};
    return {(paneLength - zoomed) / 2, zoomed, length};
}

Placement Squeezed(int length, int paneLength) {
    const int shown = std::min(length, paneLength);
    // A length of 100 in a pane of 60 gives start 0 and 60 shown, with all 100 source pixels
    // squeezed in; in a pane of 160 it gives start 30 at full size.
    return {(paneLength - shown) / 2, shown, length};
}

// The background goes around the picture and not under it, so that nothing flickers.
void Paint(HWND control, const Dib& dib, Placement across, Placement down, HBRUSH background, HPALETTE palette) {
    const WindowDC dc(control);
    const SelectedPalette selected(dc, palette);
    const SavedDC saved(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    // The source y counts from the bottom row of the bitmap, so showing 50 of 200 rows starts at
    // 150 to get the top ones.
    StretchDIBits(dc, across.start, down.start, across.length, down.length, 0, dib.header.biHeight - down.sourceLength,
                  across.sourceLength, down.sourceLength, dib.bits.data(), dib.header.Info(), DIB_RGB_COLORS, SRCCOPY);

    // With the picture cut out of the clip region, FillArea can be given the whole control without
    // painting over it.
    ExcludeClipRect(dc, across.start, down.start, across.start + across.length, down.start + down.length);
    FillArea(dc, ClientRect(control), background);
}

}  // namespace

void PaintZoomedPicture(HWND control, const Dib& dib, int zoom) {
    if (!dib)
        return;
    const Size size = dib.Extent(), pane = ClientRect(control).Extent();
    Paint(control, dib, Zoomed(size.width, pane.width, zoom), Zoomed(size.height, pane.height, zoom), darkBrush.get(),
          ScreenPalette());
}

void PaintSqueezedPicture(HWND control, const Dib& dib, HBRUSH background) {
    if (!dib)
        return;
    const Size size = dib.Extent(), pane = ClientRect(control).Extent();
    const GdiObject<HPALETTE> palette = screenBpp <= 8 ? MakePalette(dib.header.UsedColors()) : nullptr;
    Paint(control, dib, Squeezed(size.width, pane.width), Squeezed(size.height, pane.height), background,
          palette.get());
}
