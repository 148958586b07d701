#include "setup/korsetup/folder_chooser.h"

#include "common/win/paths.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"

FolderChooser OpenFolderChooser(HWND dialog, int listId, int pathTextId, const std::string& top) {
    const FolderChooser chooser{{GetDlgItem(dialog, listId), top}, GetDlgItem(dialog, pathTextId)};
    SetFolderIcons(chooser.list.view, {IDI_FOLDER, IDI_UP, IDI_NEW_FOLDER});
    ShowChosenFolder(chooser);
    return chooser;
}

std::string ChosenFolder(const FolderChooser& chooser) {
    return JoinPath(chooser.list.path, folderName);
}

void ShowChosenFolder(const FolderChooser& chooser) {
    ListFolders(chooser.list);
    AddListItem(chooser.list.view, folderName, FolderEntry::NewFolder);
    SetWindowText(chooser.pathText, ChosenFolder(chooser).c_str());
}
