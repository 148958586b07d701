// Sorts the arguments of the colour-band export into an outline or a sweep.

#include "common/win/window.h"
#include "libs/dibkit/bitmap.h"
#include "libs/dibkit/outline.h"
#include "libs/dibkit/sweep.h"

namespace {

constexpr uint8_t insideSelection = 0;

}  // namespace

// Paints in place and returns the caller's own `bits`, or null with nothing painted when
// CheckedView rejects the header or the pointer.
uint8_t* WINAPI ZelAnimations(HGLOBAL block, BYTE bitDepth, uint8_t* bits, uint8_t* selectionMask, uint8_t* layerMask,
                              SweepSide side, SweepArea area, BYTE outlineIndex, BYTE transparentIndex, BYTE fromIndex,
                              BYTE toIndex, BYTE redIncrement, BYTE greenIncrement, BYTE blueIncrement,
                              COLORREF outlineColor, COLORREF transparentColor, COLORREF fromColor, COLORREF toColor,
                              AnimationMode mode, BOOL mark, ProgressBegin begin, ProgressStep step, ProgressEnd end) {
    const LockedHeader header(block);
    const PixelView pixels = CheckedView(header.get(), bits, bitDepth);
    if (!pixels)
        return nullptr;

    const bool trueColor = bitDepth == 24;
    // At any depth but 24 the palette index travels in a Bgr and the COLORREF arguments are
    // ignored; at 24 the indices are.
    const auto paint = [=](BYTE index, COLORREF color) { return trueColor ? ToBgr(color) : Gray(index); };
    const Bgr transparent = paint(transparentIndex, transparentColor);
    Canvas canvas = Canvas::OfLayer(pixels, selectionMask ? nullptr : layerMask, mark);

    if (mode < AnimationMode::Sweep) {
        // Unlike the layer mask, this one has padded rows: at a width of 5 each takes 8 bytes. It
        // protects nothing, since it carries a mark: painted pixels become 0 in it.
        if (selectionMask)  // the line joins the selection
            canvas = {pixels, CheckedView(header.get(), selectionMask, 8), insideSelection};
        const auto draw = trueColor && mode != AnimationMode::Outline ? DrawInnerOutline : DrawOutline;
        draw(canvas, transparent, paint(outlineIndex, outlineColor));
        return bits;
    }

    // The step for one-byte pixels is one index, whatever the three increments say.
    const Gradient gradient{paint(fromIndex, fromColor), paint(toIndex, toColor),
                            paint(1, RGB(redIncrement, greenIncrement, blueIncrement))};
    // One-byte pixels compare by index, so 7 to 7 draws nothing even when the two COLORREFs
    // differ. The caller still gets `bits` back.
    if (gradient.from == gradient.to)
        ShowMessage(nullptr, "FROM color and TO color are the same", nullptr, MB_ICONWARNING);
    else
        DrawSweep(canvas, {gradient, side, area, transparent}, {begin, step, end});
    return bits;
}
