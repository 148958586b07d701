// What the tests of dibkit's exports share: colours as 0xRRGGBB, and buffers that change hands.
#pragma once

#include <vector>

#include "common/win/header_block.h"
#include "common/win/palettes.h"
#include "libs/dibkit/dibkit.h"
#include "tests/support/pictures.h"
#include "tests/support/progress_log.h"

constexpr COLORREF ColorRefOf(int color) {
    return RGB(color >> 16, color >> 8, color);
}

// Also deletes the palette.
inline Colors TakeColors(HPALETTE palette) {
    return ColorsOf(PaletteColors(GdiObject<HPALETTE>(palette).get()));
}

inline Colors First(size_t count, Colors colors) {
    colors.resize(std::min(count, colors.size()));
    return colors;
}

inline Dib IndexedDib(const Colors& colors, const Rows& rows) {
    Dib dib = DibOf(8, rows);
    dib.header.biClrUsed = static_cast<DWORD>(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
        dib.header.colors[i] = ToQuad(ColorRefOf(colors[i]));
    return dib;
}

inline bool IsReleased(const void* pages) {
    MEMORY_BASIC_INFORMATION region;
    return VirtualQuery(pages, &region, sizeof region) && region.State == MEM_FREE;
}

// Runs an export that releases the pixels it is given and returns others.
inline void Replace(Dib& dib, auto call) {
    uint8_t* before = dib.bits.Detach();
    uint8_t* after = call(before);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(IsReleased(before));
    dib.bits = PageBuffer::Adopt(after, dib.header.biSizeImage);
}

inline void ChangeBits(Dib& dib, BYTE from, BYTE to) {
    Replace(dib, [&](uint8_t* bits) { return changeBits(HeaderBlock(dib.header), bits, from, to, TRUE); });
}
