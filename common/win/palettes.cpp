#include "common/win/palettes.h"

GdiObject<HPALETTE> MakePalette(std::span<const RGBQUAD> colors, BYTE flags) {
    if (colors.empty() || colors.size() > 256)
        return nullptr;
    struct {
        WORD version, count;
        PALETTEENTRY entries[256];
    } palette{0x300, static_cast<WORD>(colors.size()), {}};
    for (size_t i = 0; i < colors.size(); ++i)
        palette.entries[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, flags};
    return GdiObject<HPALETTE>(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

std::vector<RGBQUAD> PaletteColors(HPALETTE palette) {
    PALETTEENTRY entries[256];
    const UINT count = palette ? GetPaletteEntries(palette, 0, 256, entries) : 0;
    std::vector<RGBQUAD> colors;
    for (const PALETTEENTRY& entry : std::span(entries, count))
        colors.push_back({entry.peBlue, entry.peGreen, entry.peRed, 0});
    return colors;
}
