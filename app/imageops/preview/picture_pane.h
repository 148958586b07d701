// Draws a bitmap into a control of a dialog.
#pragma once

#include "common/pixels/dib.h"
#include "common/pixels/viewport.h"

// At a zoom index: centred on the dark background where it is smaller than the control, else its top-left part.
void PaintZoomedPicture(HWND control, const Dib& dib, int zoom);

// Along each axis by itself: centred at its own size where it is smaller than the control, else squeezed to fit.
// A palette screen shows it in the colours of its own table.
void PaintSqueezedPicture(HWND control, const Dib& dib, HBRUSH background);

// The zoom that Buttonize and Compare Images share.
inline int picturePreviewZoom = actualSizeZoom;

// For a pane's "+" and "-" buttons.
constexpr void StepZoom(int& zoom, bool enlarge) {
    zoom = std::clamp(zoom + (enlarge ? 1 : -1), smallestZoom, largestZoom);
}
