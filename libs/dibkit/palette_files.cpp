// Saves an image's colours as a palette file, and gives an image the colours of one.

#include <bit>
#include <numeric>

#include "common/pixels/gray_ramp.h"
#include "common/pixels/nearest_color.h"
#include "common/win/files.h"
#include "common/win/window.h"
#include "libs/dibkit/bitmap.h"
#include "libs/dibkit/palette_formats.h"

namespace {

std::vector<RGBQUAD> GrayRamp() {
    std::vector<RGBQUAD> colors(maxColors);
    FillGrayRamp(colors);
    return colors;
}

// No colours when the file cannot be read, or is refused with a message.
std::vector<RGBQUAD> ReadPalette(const char* path, PaletteKind kind) {
    if (kind == PaletteKind::GrayRamp)
        return GrayRamp();
    const PaletteFormat* format = FindPaletteFormat(kind);
    const std::optional<PageBuffer> file = format && path ? ReadWholeFile(path) : std::nullopt;
    if (!file)
        return {};
    std::vector<RGBQUAD> colors = format->read(file->Bytes());
    if (colors.empty())
        ShowError(nullptr, format->refusal);
    return colors;
}

// Where the first `count` entries of the old table go; any other index stays what it is.
IndexMap MatchColors(const LayerHeader& header, size_t count, std::span<const RGBQUAD> colors) {
    IndexMap map = NearestIndexes(std::span(header.colors, count), colors);
    std::iota(map.begin() + count, map.end(), static_cast<uint8_t>(count));
    return map;
}

}  // namespace

BOOL WINAPI SavePalette(const char* path, HGLOBAL block, PaletteKind kind, WORD count) {
    const LockedHeader header(block);
    if (!header || !IsPaletteSize(count))
        return FALSE;
    const PaletteFormat* format = FindPaletteFormat(kind);
    return !format || ReplaceWholeFile(path, TextBytes(format->write({header->colors, count})));
}

WORD WINAPI LoadPalette(const char* path, HGLOBAL block, uint8_t* bits, PaletteKind kind, WORD bitDepth,
                        ProgressBegin begin, ProgressStep step, ProgressEnd end) {
    const LockedHeader header(block);
    const PixelView pixels = CheckedView(header.get(), bits);
    const bool indexed = bitDepth <= 8;
    if (indexed ? !pixels : !IsSound(header.get(), 24))
        return 0;
    std::vector<RGBQUAD> colors = ReadPalette(path, kind);
    if (colors.empty())
        return bitDepth;

    const WORD newDepth = indexed ? std::countr_zero(colors.size()) : bitDepth;
    const size_t entries = indexed ? std::max(colors.size(), size_t{1} << bitDepth) : colors.size();

    const ProgressRun run({begin, step, end}, static_cast<int>(entries));
    if (indexed && pixels.bytesPerPixel == 1)
        RemapIndexes(pixels, pixels, MatchColors(*header, entries, colors));
    run.Steps(static_cast<int>(entries));

    colors.resize(entries);  // what is left of a longer table turns black
    StoreColors(*header, colors);
    header->biClrUsed = ColorCount(newDepth);
    return newDepth;
}
