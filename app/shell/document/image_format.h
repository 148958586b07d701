// The eight file formats, by the numbers that the file dialogs and the settings file know them by.
#pragma once

enum class FormatId : int { Unknown, Bmp, Gif, Jpeg, Ppm, Tiff, Tga, Png, Pcx, AllFiles };

// What an open image is: a file of one of the formats, or a pen or a paper texture that is being edited.
enum class SlotKind : int { Bmp, Gif, Jpeg, Ppm, Tiff, Tga, Png, Pcx, Pen = 200, Airbrush = 201 };

// By format id minus 1.
constexpr const char* formatExtension[] = {"bmp", "gif", "jpg", "ppm", "tif", "tga", "png", "pcx"};

constexpr bool IsImageFormat(FormatId format) {
    return format >= FormatId::Bmp && format <= FormatId::Pcx;
}

// These two take one of the eight formats.
constexpr const char* ExtensionFor(FormatId format) {
    return formatExtension[static_cast<int>(format) - 1];
}
constexpr SlotKind KindOf(FormatId format) {
    return static_cast<SlotKind>(static_cast<int>(format) - 1);
}

// Unknown for a pen or a texture.
constexpr FormatId FormatOf(SlotKind kind) {
    return kind <= SlotKind::Pcx ? static_cast<FormatId>(static_cast<int>(kind) + 1) : FormatId::Unknown;
}
