/*
 * Keeps one current kernel in filterKernel, fills it from a file or writes it to one, and runs it
 * over the active layer. A named filter command reads its file into that kernel, makes sure of an
 * undo step, convolves and then records the result. The filter editor shares the kernel and these
 * functions, but handles the undo step itself.
 */
#include "app/imageops/effects/filters.h"

#include "app/imageops/effects/effect_commands.h"
#include "app/paint/selection/floating.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/document/undo.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/files.h"
#include "common/win/paths.h"

namespace {

// The struct is read and written as raw bytes, so its layout is the file format: 49 weights, the
// divisor and the bias, 51 numbers of 4 bytes. Padding or a new member would break existing files.
static_assert(sizeof(FilterKernel) == 204);

// In the order of their commands.
constexpr const char* namedFilters[] = {
    "Noise",
    "MozaikSoft",
    "MozaikDark",
    "MozaikBluer",
    "Mars",
    "MarableHigh",
    "MarableHard",
    "Marable",
    "DoubleSharp",
    "Double",
    "DarkRain",
    "DarkEmbose",
    "SharpenStrong",
    "SharpenStrongHard",
    "SharpenNoiseSoft",
    "SharpenNoise",
    "SharpenHighNoise",
    "SharpenHigh",
    "SharpenHardNoise",
    "Sharpen",
    "EdgeSoft",
    "Edge",
    "NegativeSoft",
    "NegativeSharp",
    "NegativeEmbose",
    "Negative",
    "BluerWhite",
    "BluerSharpSoft",
    "BluerHighSoft",
    "BluerHighWhite",
    "BluerHigh",
    "BluerDark",
    "Bluer",
};
// Catches a missing or surplus name, but not a wrong order, which would run another command's
// filter.
static_assert(std::size(namedFilters) == IDM_FILTER_LAST - IDM_FILTER_FIRST + 1);

std::string FilterFolder() {
    return JoinPath(programFolder, filterFolderName);
}

std::string FilterFileName(const std::string& name) {
    return name + ".flt";
}

std::string FilterPath(const std::string& name) {
    return JoinPath(FilterFolder(), FilterFileName(name));
}

}  // namespace

std::vector<std::string> FilterNames() {
    std::vector<std::string> names = FilesIn(FilterFolder(), FilterFileName("*"));
    std::ranges::transform(names, names.begin(), WithoutExtension);
    return names;
}

bool ReadFilterFile(const std::string& name) {
    const std::optional<PageBuffer> file = ReadWholeFile(FilterPath(name));
    if (!file) {
        ShowFileError(FilterPath(name));
        return false;
    }
    // Copies whole numbers only: a file of 10 bytes replaces the first two weights, and bytes past
    // 204 are ignored.
    const size_t wholeNumbers = std::min(file->size(), sizeof filterKernel) / sizeof(int32_t);
    std::copy_n(file->data(), wholeNumbers * sizeof(int32_t), reinterpret_cast<uint8_t*>(&filterKernel));
    return true;
}

void WriteFilterFile(HWND owner, const std::string& name) {
    const std::string path = FilterPath(name);
    // The name is checked before the disk is touched. A user who declines to replace the file gets
    // no error message, while a bad name and a failed write do.
    if (!IsPlainFileName(name) || (MayReplaceFile(owner, path) && !ReplaceWholeFile(path, BytesOf(filterKernel))))
        ShowFileError(path);
}

bool Convolve7x7(const FilterKernel& kernel) {
    const int index = ActiveSlot().activeLayer;
    // Reading from the snapshot keeps the neighbours of each pixel unfiltered while the layer is
    // written, and keeps repeated trials from adding up.
    const Picture& before = CurrentSnapshot(index);
    // The main layer's mask protects pixels; an upper layer's only hides them.
    const MaskView mask = index == 0 ? before.Mask() : MaskView{};
    BeginWait(frameWindow);
    const bool filtered = Convolve(before.Pixels(), ActiveLayer().layerBits(), mask, kernel);
    EndWait();
    if (filtered)
        ShowEdit();
    else
        ReportOutOfMemory();
    return filtered;
}

LRESULT CmdNamedFilter(HWND, WORD command, WORD, HWND) {
    if (!ActiveSlot().IsTrueColor() || !ReadFilterFile(namedFilters[command - IDM_FILTER_FIRST]))
        return 0;
    const SelectionPause pause;
    // The step has to exist before Convolve7x7 takes its snapshot, and the result is recorded only
    // once the filter has succeeded.
    if (EnsureCurrentStep() && Convolve7x7(filterKernel))
        RecordUndo(UndoOp::Filter);
    return 0;
}
