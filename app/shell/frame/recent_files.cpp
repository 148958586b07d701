/*
 * Keeps the recent files in step with their menu items. An item's command is IDM_RECENT_FIRST plus
 * its index, which CmdRecentFile turns back into the entry. StartRecentFiles has to run first, as
 * it sets the menu that the rest changes.
 */
#include "app/shell/frame/recent_files.h"

#include <algorithm>

#include "app/resources/commands.h"
#include "app/shell/frame/hand_off.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

HMENU fileMenu;

bool IsUnused(const std::string& entry) {
    return entry.size() < shortestFileName;
}

// A single ampersand would underline the next letter.
std::string ItemText(int index) {
    std::string text = Format("%d. ", index + 1);
    for (char letter : recentFiles[index])
        text.append(letter == '&' ? 2 : 1, letter);
    return text;
}

void ShowRecentFiles() {
    for (int i = 0; i < std::ssize(recentFiles); ++i) {
        // Each item is removed and appended anew, so the items end up in the order of the list.
        DeleteMenu(fileMenu, IDM_RECENT_FIRST + i, MF_BYCOMMAND);
        if (!IsUnused(recentFiles[i]))
            AppendMenu(fileMenu, MF_STRING, IDM_RECENT_FIRST + i, ItemText(i).c_str());
    }
}

}  // namespace

void StartRecentFiles(HMENU menu) {
    fileMenu = menu;
    ShowRecentFiles();
}

void AddRecentFile(const std::string& path) {
    // A path that is listed already keeps its place, whatever its case.
    if (std::ranges::any_of(recentFiles, [&](const std::string& entry) { return EqualIgnoringCase(entry, path); }))
        return;
    if (const auto unused = std::ranges::find_if(recentFiles, IsUnused); unused != recentFiles.end()) {
        *unused = path;
    } else {
        // Drops the last entry and frees the first.
        std::shift_right(recentFiles.begin(), recentFiles.end(), 1);
        recentFiles.front() = path;
    }
    ShowRecentFiles();
}

LRESULT CmdRecentFile(HWND, WORD command, WORD, HWND) {
    // A copy, since opening a file may move the entries.
    const std::string path = recentFiles[command - IDM_RECENT_FIRST];
    OpenOrActivate(path);
    return 0;
}
