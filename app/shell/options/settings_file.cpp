#include "app/shell/options/settings_file.h"

#include "app/paint/brush/tool_settings.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/browser/browser.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/document/undo.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/recent_files.h"
#include "app/shell/options/option_dialogs.h"
#include "app/shell/view/view_options.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

constexpr size_t reservedBytes = 260, pathBytes = 256;
constexpr Range coordinateRange{SHRT_MIN, SHRT_MAX};

// No bar has the fifth side. It is written as it was read.
uint8_t spareDockSide;

// A number is stored in as many bytes as its type has, but a flag in four.
template <typename Value>
using Stored = std::conditional_t<sizeof(Value) == 1 && !std::is_same_v<Value, bool>, uint8_t, int32_t>;

struct Decoder {
    ByteReader in;

    void Skip(size_t count) { in.Take(count); }

    template <typename Value>
    void Number(Value& value, Range range) {
        if (const int stored = in.Read<Stored<Value>>(); in.Ok() && range.Contains(stored))
            value = static_cast<Value>(stored);
    }

    void Path(std::string& path) {
        if (const std::string_view stored = BytesAsText(in.Take(pathBytes)); !stored.empty())
            path = stored.substr(0, std::min(stored.find('\0'), pathBytes - 1));
    }
};

struct Encoder {
    std::vector<uint8_t> out;

    void Append(std::span<const uint8_t> bytes) { std::ranges::copy(bytes, std::back_inserter(out)); }
    void Skip(size_t count) { out.resize(out.size() + count); }

    template <typename Value>
    void Number(Value value, Range) {
        Append(BytesOf(static_cast<Stored<Value>>(value)));
    }

    // A path that does not fit is left out, as a part of it would name something else.
    void Path(std::string path) {
        if (path.size() >= pathBytes)
            path.clear();
        path.resize(pathBytes);
        Append(TextBytes(path));
    }
};

// The functions below list the fields in file order, for a Decoder and an Encoder alike.

template <typename Enum>
void Choice(auto& file, Enum& value, Enum first, Enum last) {
    file.Number(value, {static_cast<int>(first), static_cast<int>(last)});
}

void Flag(auto& file, bool& flag) {
    Choice(file, flag, false, true);
}

void FrameFields(auto& file) {
    Flag(file, frameMaximized);
    RECT edges = ToRECT(frameRect);
    for (LONG* edge : {&edges.left, &edges.top, &edges.right, &edges.bottom})
        file.Number(*edge, coordinateRange);
    frameRect = ToRect(edges);
}

void BrushFields(auto& file, BrushSettings& brush) {
    for (const auto value : brushValues)
        file.Number(brush.*value, brushValueRange);
    // Only the pen catalogue knows how many styles there are.
    file.Number(brush.style, {squareStyle, SHRT_MAX});
    Choice(file, brush.function, BrushFunction::Normal, BrushFunction::Erase);
}

void GridFields(auto& file, GridSettings& grid) {
    constexpr Range spacingRange{1, SHRT_MAX}, startRange{0, SHRT_MAX};
    constexpr COLORREF white = RGB(255, 255, 255), paletteRelative = PALETTERGB(0, 0, 0);
    file.Number(grid.gridSpacingX, spacingRange);
    file.Number(grid.gridSpacingY, spacingRange);
    file.Number(grid.gridStartX, startRange);
    file.Number(grid.gridStartY, startRange);
    Choice(file, grid.gridMode, GridMode::Both, GridMode::Vertical);
    Flag(file, grid.gridTie);

    COLORREF color = grid.gridColor;
    file.Number(color, {0, paletteRelative | white});
    if ((color & ~paletteRelative) <= white)
        grid.gridColor = color;
}

void CompressionFields(auto& file, CompressionOptions& options) {
    constexpr Range pageRange{0, 3};
    file.Number(options.jpegQuality, jpegQualityRange);
    file.Number(options.jpegSmoothing, jpegSmoothingRange);
    file.Number(options.pngChoice, {0, std::ssize(pngLevels) - 1});
    file.Number(options.tiffChoice, {0, std::ssize(tiffCodes) - 1});
    Choice(file, options.gifMode, GifMode::SaveOriginal, GifMode::SetNew);
    file.Number(options.gifColor, gifColorRange);
    file.Number(options.lastPage, pageRange);
}

void AllFields(auto& file) {
    file.Skip(reservedBytes);
    FrameFields(file);
    file.Number(undoPages, {1, maxUndoPages});
    file.Number(captureDelay, captureDelayRange);
    for (ToolBrush& brush : toolSettings)
        BrushFields(file, brush.settings);
    GridFields(file, gridSettings);
    Flag(file, gridShown);
    Flag(file, rulersShown);
    file.Path(lastOpenFolder);
    file.Path(lastSaveFolder);
    Flag(file, fitWindowToZoom);
    Choice(file, formatId, FormatId::Bmp, FormatId::Pcx);
    Flag(file, beepBeforeLastUndo);
    for (bool& checked : fileAssocChecks)
        Flag(file, checked);
    CompressionFields(file, compressionOptions);
    for (DockSide& side : barDockSide)
        Choice(file, side, DockSide::Top, DockSide::Right);
    file.Number(spareDockSide, {0, UINT8_MAX});
    Flag(file, toolBrushRollUp);
    file.Number(thumbSize.width, thumbSideRange);
    file.Number(thumbSize.height, thumbSideRange);
    for (std::string& folder : browserFolders)
        file.Path(folder);
    for (std::string& path : recentFiles)
        file.Path(path);
}

}  // namespace

void DecodeSettings(std::span<const uint8_t> bytes) {
    Decoder decoder{ByteReader(bytes)};
    AllFields(decoder);
}

std::vector<uint8_t> EncodeSettings() {
    Encoder encoder;
    AllFields(encoder);
    return std::move(encoder.out);
}

void SaveLoadSettings(SettingsAccess access) {
    const std::string path = JoinPath(programFolder, "korvelt.cfg");
    if (access == SettingsAccess::Write)
        std::ignore = ReplaceWholeFile(path, EncodeSettings());
    else if (const std::optional<PageBuffer> file = ReadWholeFile(path))
        DecodeSettings(file->Bytes());
}
