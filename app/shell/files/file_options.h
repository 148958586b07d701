// What opening, saving and capturing remember. Everything here is saved in the settings file.
#pragma once

#include <string>

#include "app/shell/document/image_format.h"
#include "common/win/controls.h"

// The filter that the file dialogs start with.
inline FormatId formatId = FormatId::Bmp;
inline std::string lastOpenFolder, lastSaveFolder;

enum class GifMode : int { SaveOriginal, DontSave, SetNew };

// The writers' arguments for each choice of the compression dialog: zlib's levels, and TIFF Compression tags.
constexpr int pngLevels[] = {9, 1, -1, 0};
constexpr int tiffCodes[] = {5, 2, 3, 4, 6, 7, 32766, 32771, 32773, 32809, 1};

constexpr Range jpegQualityRange{5, 100}, jpegSmoothingRange{1, 100}, gifColorRange{0, 255};

// Always within range.
struct CompressionOptions {
    int jpegQuality = 100, jpegSmoothing = 1;
    int pngChoice = 0, tiffChoice = 0;
    GifMode gifMode = GifMode::SaveOriginal;
    int gifColor = 0;
    int lastPage = 0;  // of the dialog, 0 to 3
};
// Aligned as every file that copies it in wide pieces would align it, so that all agree on its size.
alignas(8) inline CompressionOptions compressionOptions;

// In milliseconds.
inline int captureDelay = 1000;
constexpr Range captureDelayRange{0, 32000};
