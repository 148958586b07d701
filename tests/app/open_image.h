// An active image without a window, for the tests of the editor's state.
#pragma once

#include <bit>

#include "app/shell/document/adopt.h"
#include "tests/support/pictures.h"

// Below 24 bits the depth is that of the bitmap's colour count.
inline void OpenImage(Dib dib) {
    const int depth = dib.header.biBitCount == 24 ? 24 : std::countr_zero(dib.header.biClrUsed);
    ASSERT_TRUE(FillFreeSlot({Picture::From(std::move(dib)), depth, "C:\\picture.bmp", SlotKind::Bmp, true}));
}

inline Rows LayerRows() {
    return RowsOf(ActiveLayer().layerBits());
}
inline Rows MaskRows() {
    return RowsOf(ActiveLayer().layerMask());
}
inline Rows DisplayRows() {
    return RowsOf(ActiveSlot().Display());
}
