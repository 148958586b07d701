// The bytes of the files that hold custom pens, paper textures, pen presets and the catalogues of the first two.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/paint/brush/brush_settings.h"
#include "common/pixels/dib.h"

// In the order of the dialogs' lists.
enum class DataKind { Pen, Airbrush };

constexpr int maxPenSide = maxBrushValue, maxTextureSide = 330'000;

// A pen or a texture: one byte a pixel, 0 for black and 1 for white. Empty when memory is short.
Dib BlankStencil(Size size);

struct StencilFile {
    bool hasMagic;
    Size size;
    std::span<const uint8_t> rows;  // what the file has of them
};

// Nothing when the header is cut short or the size is out of range.
std::optional<StencilFile> ParseStencilFile(std::span<const uint8_t> file, DataKind kind);
// What a short file lacks is black. Empty when memory is short.
Dib StencilOf(const StencilFile& file);
// The bitmap's pixels follow it as they lie in memory.
std::vector<int32_t> StencilFileHeader(Size size, DataKind kind);

struct PresetFile {
    int32_t magic = 63238;
    BrushSettings settings;
};
static_assert(sizeof(PresetFile) == 32);

// The values come within their ranges, and the style is no custom one. Nothing for a short file.
std::optional<BrushSettings> ParsePreset(std::span<const uint8_t> file);

// Whether a catalogue can hold this file name, and it can only mean a file in the catalogue's own folder.
bool IsCatalogName(std::string_view name);
// File names with their extensions. Those that fail IsCatalogName are left out.
std::vector<std::string> ParseCatalog(std::string_view text);
std::string CatalogText(std::span<const std::string> names);

// A catalogue's name as the ToolBrush window lists it: "Bird.adt" is "BIRD".
std::string CatalogEntry(std::string_view name);
