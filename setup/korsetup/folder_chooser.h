// The part of a dialog in which the user chooses where a new folder called `folderName` goes.
#pragma once

#include "common/win/folder_list.h"

struct FolderChooser {
    FolderList list;
    HWND pathText = nullptr;
};

// Takes charge of the two controls and lists `top`, above which the user cannot walk.
FolderChooser OpenFolderChooser(HWND dialog, int listId, int pathTextId, const std::string& top);

// The path of the new folder.
std::string ChosenFolder(const FolderChooser& chooser);
// Lists the subfolders with the new one among them, and shows its path.
void ShowChosenFolder(const FolderChooser& chooser);

// The WM_NOTIFY record of the chooser's dialog.
template <FolderChooser& chooser>
LRESULT MsgWalkFolders(HWND, UINT, WPARAM, LPARAM notification) {
    if (WalkToClickedFolder(chooser.list, notification))
        ShowChosenFolder(chooser);
    return 0;
}
