/*
 * Fills an OPENFILENAME from a FileDialog, shows the system's dialog and unpacks the returned
 * buffer into full paths. Opening and saving share Run and differ in the system function handed to
 * it. Cancel and a list too long for the buffer both give an empty ChosenFiles, the second after a
 * message.
 */
#include "app/shell/files/file_dialog.h"

#include <cderr.h>

#include <utility>

#include "common/win/module.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// Room for the names of many thousands of files.
constexpr size_t nameBufferSize = 256 * 1024;

const char* OrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The string's last character stands for a zero wherever it occurs.
std::string LoadFilter(UINT id) {
    std::string filter = LoadText(id);
    // If the string is "A|*.a|", it becomes A, zero, *.a, zero; the terminator behind c_str() is
    // then the second zero, which ends the list.
    if (!filter.empty())
        std::ranges::replace(filter, char{filter.back()}, '\0');
    return filter;
}

// One path, or a folder and the names in it, each ended by a zero.
std::vector<std::string> PathsIn(const std::string& buffer, size_t nameOffset) {
    const std::string first = buffer.c_str();
    // For one file, C:\a\b.bmp, the name starts at 5 in a string of length 10. For several, the
    // first string is the folder C:\a of length 4, so 5 lies beyond its zero.
    if (nameOffset <= first.size())
        return {first};
    std::vector<std::string> paths;
    for (const char* name = &buffer[nameOffset]; *name; name += lstrlen(name) + 1)
        paths.push_back(JoinPath(first, name));
    return paths;
}

ChosenFiles Run(const FileDialog& dialog, decltype(GetOpenFileName) show) {
    const std::string filter = LoadFilter(dialog.filter);
    std::string buffer = dialog.fileName;
    // The zero padding lets the overflow test find where the written text ends.
    buffer.resize(nameBufferSize);
    OPENFILENAME request{
        .lStructSize = sizeof request,
        .hwndOwner = dialog.owner,
        .hInstance = ThisModule(),
        .lpstrFilter = filter.c_str(),
        .nFilterIndex = static_cast<DWORD>(dialog.filterIndex),
        .lpstrFile = buffer.data(),
        .nMaxFile = nameBufferSize,
        .lpstrInitialDir = OrNull(dialog.folder),
        .lpstrTitle = OrNull(dialog.title),
        .Flags = dialog.flags | (dialog.hook ? OFN_ENABLEHOOK : 0) | (dialog.templateName ? OFN_ENABLETEMPLATE : 0),
        .lpstrDefExt = OrNull(dialog.defaultExtension),
        .lpfnHook = dialog.hook,
        .lpTemplateName = dialog.templateName,
    };
    const bool accepted = [&] {
        const OtherWindowsWait wait(dialog.owner);
        return show(&request);
    }();

    // Not every system says so when it has cut the list of names short.
    const bool overflowed =
        accepted ? buffer.find_last_not_of('\0') + 2 >= buffer.size() : CommDlgExtendedError() == FNERR_BUFFERTOOSMALL;
    // A list needs two zeros at its end: of the 262144 characters, the last one that is not zero
    // may stand at index 262141, but at 262142 the list counts as cut short.
    if (overflowed)
        ReportTooManyFiles(dialog.owner);
    if (!accepted || overflowed)
        return {};
    return {PathsIn(buffer, request.nFileOffset), static_cast<int>(request.nFilterIndex)};
}

}  // namespace

ChosenFiles RunOpenDialog(const FileDialog& dialog) {
    return Run(dialog, GetOpenFileName);
}

ChosenFiles RunSaveDialog(const FileDialog& dialog) {
    return Run(dialog, GetSaveFileName);
}

std::vector<std::string> FilterDescriptions(UINT filter) {
    const std::string texts = LoadFilter(filter);
    std::vector<std::string> descriptions;
    bool isDescription = true;
    for (const char* text = texts.c_str(); *text; text += lstrlen(text) + 1)
        if (std::exchange(isDescription, !isDescription))
            descriptions.push_back(text);
    return descriptions;
}

bool MayReplaceFile(HWND owner, const std::string& path) {
    // The question comes up just for an existing file, and No is its default button.
    return !FileExists(path) || ShowMessage(owner, path + " already exists.\nDo you want to replace it?", "Question",
                                            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void ReportTooManyFiles(HWND owner) {
    ShowError(owner, "Too much open files", "Open aborted");
}
