// Reading and writing pens, paper textures, presets and catalogues. The user is told of every failure, and what was in
// use or in the file stays as it was.
#pragma once

#include "app/paint/toolbrush/pen_formats.h"

constexpr const char* DataExtension(DataKind kind) {
    return kind == DataKind::Pen ? "pdt" : "adt";
}

std::string DataFolder(DataKind kind);
// `name` has no extension.
std::string DataPath(DataKind kind, const std::string& name);

// For editing. Unlike the two below it refuses a file without the magic number. Empty after a failure.
Dib ReadStencilFile(const std::string& path, DataKind kind);
bool WriteStencilFile(const std::string& path, DataKind kind, const Dib& stencil);

// Gives toolSlot the pen, and its side as the size. The caller builds the tip.
bool LoadCustomPen(const std::string& path);
// Makes the file the airbrush's paper texture.
bool LoadActiveBrushData(const std::string& path);

bool ReadPresetFile(const std::string& path, BrushSettings& settings);
bool WritePresetFile(const std::string& path, const BrushSettings& settings);

// File names. A catalogue that cannot be read has none, and is not reported.
std::vector<std::string> ReadCatalog(DataKind kind);
bool WriteCatalog(DataKind kind, std::span<const std::string> names);
