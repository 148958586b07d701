// Between colour tables, logical palettes and the colour box.

#include <windows.h>

#include "common/win/byte_reader.h"
#include "common/win/choose_color.h"
#include "common/win/module.h"
#include "common/win/palettes.h"
#include "libs/dibkit/bitmap.h"

namespace {

// Both header types start with their own size; any size other than 40 is handled as a
// BITMAPCOREHEADER.
bool IsInfoHeader(const void* header) {
    return *static_cast<const DWORD*>(header) == sizeof(BITMAPINFOHEADER);
}

// An entry takes four bytes behind an info header and three behind a core header.
RGBQUAD ReadTableEntry(ByteReader& table, bool quads) {
    return quads ? table.Read<RGBQUAD>() : ToQuad(table.Read<Bgr>());
}

}  // namespace

WORD WINAPI DIBNumColors(const void* header) {
    if (IsInfoHeader(header))
        return static_cast<WORD>(TableLength(*static_cast<const BITMAPINFOHEADER*>(header)));
    // A core header has no field for the number of colours, so the depth alone decides.
    const int bitCount = static_cast<const BITMAPCOREHEADER*>(header)->bcBitCount;
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 ? ColorCount(bitCount) : 0;
}

// In bytes: 256 entries take 1024 behind an info header and 768 behind a core header.
WORD WINAPI PaletteSize(const void* header) {
    return static_cast<WORD>(DIBNumColors(header) * (IsInfoHeader(header) ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE)));
}

HPALETTE WINAPI CreateDIBPalette(HGLOBAL block) {
    const Locked<const uint8_t> header(block);
    // Twelve bytes cover the size field that IsInfoHeader reads; whether a longer info header fits
    // is left to Take below.
    if (!header || GlobalSize(block) < sizeof(BITMAPCOREHEADER))
        return nullptr;
    const bool info = IsInfoHeader(header.get());
    ByteReader reader({header.get(), GlobalSize(block)});
    reader.Take(info ? sizeof(BITMAPINFOHEADER) : sizeof(BITMAPCOREHEADER));
    if (!reader.Ok())
        return nullptr;

    std::vector<RGBQUAD> colors(DIBNumColors(header.get()));
    if (colors.empty()) {
        const WindowDC screen(nullptr);
        return screen ? CreateHalftonePalette(screen) : nullptr;
    }
    for (RGBQUAD& color : colors)
        color = ReadTableEntry(reader, info);
    // A block that ends inside its table gives null rather than a partly filled palette.
    return reader.Ok() ? MakePalette(colors).release() : nullptr;
}

int WINAPI FillColorTable(HGLOBAL block, HPALETTE palette, DWORD count) {
    const LockedHeader header(block);
    if (!header)
        return 0;
    std::vector<RGBQUAD> colors = PaletteColors(palette);
    // With this limit, a count of 16 implies at least sixteen palette entries, which the erase
    // below relies on.
    count = std::min<DWORD>(count, colors.size());
    // A system palette keeps its sixteen standard colours at its two ends.
    if (count == 16)
        colors.erase(colors.begin() + 8, colors.end() - 8);
    // For 16 out of 256 entries, those left are 0 to 7 and 248 to 255.
    std::copy_n(colors.begin(), count, header->colors);
    return count;
}

// The resource holds a count and then red, green and blue for each entry, all as 16-bit values.
HPALETTE WINAPI ZelLoadResourcePalette(const char* name) {
    const HRSRC resource = FindResource(ThisModule(), name, RT_RCDATA);
    const void* data = resource ? LockResource(LoadResource(ThisModule(), resource)) : nullptr;
    if (!data)
        return nullptr;

    ByteReader reader({static_cast<const uint8_t*>(data), SizeofResource(ThisModule(), resource)});
    const auto count = reader.Read<uint16_t>();
    if (!IsPaletteSize(count))
        return nullptr;
    std::vector<RGBQUAD> colors(count);
    // The resource has red first while RGBQUAD stores blue first, hence the list of pointers. Only
    // the low byte of each 16-bit value counts.
    for (RGBQUAD& color : colors)
        for (BYTE* channel : {&color.rgbRed, &color.rgbGreen, &color.rgbBlue})
            *channel = LOBYTE(reader.Read<uint16_t>());
    return MakePalette(colors).release();
}

COLORREF WINAPI CMUColor(HWND owner, COLORREF initial, COLORREF customColors[16]) {
    return AskColor(owner, initial, customColors).value_or(initial);
}
