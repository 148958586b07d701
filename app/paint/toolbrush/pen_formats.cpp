/*
 * Converts between the bytes of pen, texture, preset and catalogue files and the values the editor
 * works with, without reading or writing files itself. Stencils are decoded in two steps:
 * ParseStencilFile checks the header and finds the pixels, then StencilOf copies them into a
 * bitmap. Damaged stencil headers are refused, while out-of-range preset values are corrected.
 */
#include "app/paint/toolbrush/pen_formats.h"

#include "common/win/byte_reader.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

constexpr int32_t stencilMagic = 150'000;

constexpr char catalogStart = 'S', catalogEnd = 'E', nameMark = '#';
constexpr size_t longestName = 255, extensionLength = 4;

// ImageBytes must give a value here, because ParseStencilFile dereferences the same call without
// testing it again.
bool IsStencilSize(Size size, DataKind kind, size_t fileBytes) {
    const int longest = kind == DataKind::Pen ? maxPenSide : maxTextureSide;
    return std::max(size.width, size.height) <= longest && ImageBytes(size.width, size.height, 8) &&
           IsBelievable(size.width, size.height, fileBytes, 1);
}

}  // namespace

Dib BlankStencil(Size size) {
    Dib stencil = Dib::Allocate(size.width, size.height, 8);
    stencil.header.biClrUsed = ColorCount(1);
    stencil.header.colors[1] = ToQuad(Gray(255));
    return stencil;
}

std::optional<StencilFile> ParseStencilFile(std::span<const uint8_t> file, DataKind kind) {
    ByteReader reader(file);
    const auto magic = reader.Read<int32_t>();
    const auto width = reader.Read<int32_t>();
    // A pen has no height field, so its pixels begin after two integers and a texture's after
    // three. The fields 150000, 40 describe a pen of 40 by 40.
    const Size size{width, kind == DataKind::Pen ? width : reader.Read<int32_t>()};
    if (!reader.Ok() || !IsStencilSize(size, kind, file.size()))
        return std::nullopt;
    return StencilFile{magic == stencilMagic, size, reader.Take(*ImageBytes(size.width, size.height, 8))};
}

Dib StencilOf(const StencilFile& file) {
    Dib stencil = BlankStencil(file.size);
    // Any value but 0 becomes 1, as the palette has just two colours. Only as many pixels are
    // overwritten as the file supplied.
    if (stencil)
        std::ranges::transform(file.rows, stencil.bits.data(), [](uint8_t value) { return value != 0; });
    return stencil;
}

std::vector<int32_t> StencilFileHeader(Size size, DataKind kind) {
    if (kind == DataKind::Pen)
        return {stencilMagic, size.width};
    return {stencilMagic, size.width, size.height};
}

std::optional<BrushSettings> ParsePreset(std::span<const uint8_t> file) {
    ByteReader reader(file);
    BrushSettings settings = reader.Read<PresetFile>().settings;
    if (!reader.Ok())
        return std::nullopt;
    for (const auto value : brushValues)
        settings.*value = std::clamp(settings.*value, 1, maxBrushValue);
    settings.style = std::clamp(settings.style, squareStyle, circleStyle);
    // An unknown function falls back to Normal instead of being clamped to the nearest one, unlike
    // the numbers and the style above.
    if (settings.function < BrushFunction::Normal || settings.function > BrushFunction::Erase)
        settings.function = BrushFunction::Normal;
    return settings;
}

bool IsCatalogName(std::string_view name) {
    // The length test has to come first: CatalogEntry subtracts extensionLength from the size,
    // which would wrap around for a shorter name.
    return name.size() > extensionLength && name.size() <= longestName && name.find(nameMark) == name.npos &&
           IsPlainFileName(name) && IsPlainFileName(CatalogEntry(name));
}

std::vector<std::string> ParseCatalog(std::string_view text) {
    std::vector<std::string> names;
    // In "S\r\n#Bird.adt#\r\nE" the S skips its whole line, the pair of marks yields "Bird.adt",
    // and the E ends the loop. An E inside a name does no harm, since `at` jumps to the closing
    // mark. A mark that is never closed ends the parsing but keeps the names found so far.
    for (size_t at = 0; at < text.size() && text[at] != catalogEnd; ++at) {
        if (text[at] != catalogStart && text[at] != nameMark)
            continue;
        const size_t end = text.find(text[at] == nameMark ? nameMark : '\n', at + 1);
        if (end == text.npos)
            break;
        if (const auto name = text.substr(at + 1, end - at - 1); text[at] == nameMark && IsCatalogName(name))
            names.emplace_back(name);
        at = end;
    }
    return names;
}

std::string CatalogText(std::span<const std::string> names) {
    std::string text = "S\r\n";
    for (const std::string& name : names)
        text += nameMark + name + nameMark + "\r\n";
    // The note can hold any letters, because ParseCatalog stops at the E before it.
    return text + "E\r\n\r\nNOTES: DO NOT CHANGE THIS FILE OR PROGRAM COULD BREAK DOWN\r\n";
}

std::string CatalogEntry(std::string_view name) {
    return UpperCase(name.substr(0, name.size() - extensionLength));
}
