// ZelAnimations with named arguments. Each colour serves as an index too, so a case can run at both depths.
#pragma once

#include "tests/libs/dibkit/harness.h"

struct Bands {
    AnimationMode mode = AnimationMode::Sweep;
    SweepSide side = SweepSide::Left;
    SweepArea area = SweepArea::All;
    // The increment holds one step for each channel; the default raises red, green and blue by 1.
    int from = 0, to = 0, increment = 0x010101;
    int outline = 9, transparent = 0;
    uint8_t* selectionMask = nullptr;
    bool mark = false;
};

// True when the export hands back the buffer it was given; a refused header gives false. The
// outline, transparent and end colours are passed twice, as an index and as a COLORREF, and the
// increment is split into its channels.
inline bool DrawBands(Picture& picture, const Bands& bands) {
    uint8_t* bits = picture.dib.bits.data();
    const Bgr increment = ToBgr(ColorRefOf(bands.increment));
    return bits == ZelAnimations(HeaderBlock(picture.dib.header), picture.dib.header.biBitCount, bits,
                                 bands.selectionMask, picture.mask.data(), bands.side, bands.area, bands.outline,
                                 bands.transparent, bands.from, bands.to, increment.red, increment.green,
                                 increment.blue, ColorRefOf(bands.outline), ColorRefOf(bands.transparent),
                                 ColorRefOf(bands.from), ColorRefOf(bands.to), bands.mode, bands.mark, LogBegin,
                                 LogStep, LogEnd);
}
