/*
 * Moves pens, paper textures, presets and catalogues between disk and memory. A read takes the
 * whole file into a buffer, lets the parsers of pen_formats turn the bytes into a value, and
 * touches the caller's target only once parsing has succeeded. A write goes through
 * ReplaceWholeFile with the complete new content. Failures end in a message and a false or empty
 * result, except that an unreadable catalogue simply counts as an empty one.
 */
#include "app/paint/toolbrush/pen_files.h"

#include "app/paint/brush/tool_settings.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

constexpr char openingError[] = "Opening file error", corruptedError[] = "File was corrupted";

// Returns false, for the caller to return.
bool ReportFileError(const std::string& text) {
    ShowFileError(text);
    return false;
}

enum class Magic { Compared, Ignored };

// Assigns `target` as its last step, so a corrupted file or a shortage of memory leaves the
// stencil in use untouched. With Magic::Ignored a file without the magic number is still accepted
// if its size is in range.
bool TakeStencil(const PageBuffer& bytes, DataKind kind, Magic magic, Dib& target) {
    const std::optional<StencilFile> file = ParseStencilFile(bytes.Bytes(), kind);
    if (!file || (magic == Magic::Compared && !file->hasMagic))
        return ReportFileError(corruptedError);
    Dib stencil = StencilOf(*file);
    if (!stencil) {
        ReportOutOfMemory();
        return false;
    }
    target = std::move(stencil);
    return true;
}

std::string CatalogPath(DataKind kind) {
    return JoinPath(DataFolder(kind), kind == DataKind::Pen ? "Pen.cfg" : "AirBrush.cfg");
}

}  // namespace

std::string DataFolder(DataKind kind) {
    return JoinPath(programFolder, kind == DataKind::Pen ? penFolderName : airbrushFolderName);
}

std::string DataPath(DataKind kind, const std::string& name) {
    return JoinPath(DataFolder(kind), name + '.' + DataExtension(kind));
}

Dib ReadStencilFile(const std::string& path, DataKind kind) {
    // Stays empty when TakeStencil fails, which is why its result need not be looked at.
    Dib stencil;
    if (const std::optional<PageBuffer> bytes = ReadWholeFile(path))
        TakeStencil(*bytes, kind, Magic::Compared, stencil);
    else
        ReportFileError(kind == DataKind::Pen ? openingError : path);
    return stencil;
}

bool WriteStencilFile(const std::string& path, DataKind kind, const Dib& stencil) {
    const auto write = [&](const std::string& temporaryPath) {
        FileWriter file(temporaryPath);
        for (int32_t field : StencilFileHeader(stencil.Extent(), kind))
            file.Write(BytesOf(field));
        file.Write(stencil.bits.Bytes());
        return file.Close();
    };
    return ReplaceWholeFile(path, write) || ReportFileError(path);
}

bool LoadCustomPen(const std::string& path) {
    const std::optional<PageBuffer> bytes = ReadWholeFile(path);
    if (!bytes) {
        ShowError(MessageOwner(), path, openingError);
        return false;
    }
    ToolBrush& brush = toolSettings[toolSlot];
    if (!TakeStencil(*bytes, DataKind::Pen, Magic::Ignored, brush.customPen))
        return false;
    // A pen file stores one side for both dimensions, so the width is enough: a pen of 40 by 40
    // sets the size to 40. The parser's limit, maxPenSide, equals maxBrushValue, so the size
    // cannot exceed the brush's range.
    brush.settings.size = brush.customPen.Extent().width;
    return true;
}

bool LoadActiveBrushData(const std::string& path) {
    const std::optional<PageBuffer> bytes = ReadWholeFile(path);
    return bytes ? TakeStencil(*bytes, DataKind::Airbrush, Magic::Ignored, paperTextureBits)
                 : ReportFileError(openingError);
}

bool ReadPresetFile(const std::string& path, BrushSettings& settings) {
    const std::optional<PageBuffer> bytes = ReadWholeFile(path);
    if (!bytes)
        return ReportFileError(path);
    const std::optional<BrushSettings> preset = ParsePreset(bytes->Bytes());
    if (!preset)
        return ReportFileError(corruptedError);
    settings = *preset;
    return true;
}

bool WritePresetFile(const std::string& path, const BrushSettings& settings) {
    return ReplaceWholeFile(path, BytesOf(PresetFile{.settings = settings})) || ReportFileError(path);
}

std::vector<std::string> ReadCatalog(DataKind kind) {
    // The buffer is a temporary that lives until the end of this statement. That is long enough,
    // as ParseCatalog returns strings of its own and no views into the text.
    return ParseCatalog(BytesAsText(ReadWholeFile(CatalogPath(kind)).value_or(PageBuffer{}).Bytes()));
}

bool WriteCatalog(DataKind kind, std::span<const std::string> names) {
    return ReplaceWholeFile(CatalogPath(kind), TextBytes(CatalogText(names))) || ReportFileError(CatalogPath(kind));
}
