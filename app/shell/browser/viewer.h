// One window of the image browser, as the browser's own files see it. Its dialogs are owned by the frame, so that all
// of the editor waits for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/bars/bar.h"

// The numbers that are left out belong to separators.
enum ViewerBarIndex {
    copyFileButton,
    moveFileButton,
    renameFileButton,
    deleteFileButton = 4,
    viewerOptionsButton = 6,
    stopLoadingButton = 8,
};

extern const BarDesign viewerBarDesign;

struct Viewer {
    HWND window = nullptr, tree = nullptr, list = nullptr;
    BarRecord viewerBarRecord{viewerBarDesign};
    Rect treeRect;  // on the screen, as the last layout left it

    std::string currentFolder;           // that the thumbnails came from; it ends with a backslash
    std::vector<std::string> fileNames;  // by the number of an item's image
    bool thumbsBuilding = false, stopThumbnails = false;
};

// Null for a window that is not a viewer, or not yet or no longer one: a viewer knows its window only from WM_CREATE
// on, and forgets it in its last message.
Viewer* ViewerOf(HWND window);

// Shows a folder's pictures. False, with the list as it was, when it has none or after a failure.
bool BuildThumbnails(Viewer& viewer, const std::string& folder);
// After a change to the current folder's files, or to the size of the thumbnails.
void RebuildThumbnails(Viewer& viewer);

// In the current folder.
std::optional<std::string> SelectedFileName(const Viewer& viewer);

// BuildThumbnails, after which the folder is among the recent ones.
void BrowseFolder(Viewer& viewer, const std::string& folder);

// False after Cancel.
bool AskViewerOptions();
