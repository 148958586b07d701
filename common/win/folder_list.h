// A list view of subfolders through which the user walks to a folder, and the drop-down list of drives beside it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

// What an item stands for. The number is also its place in the list's icons.
enum class FolderEntry { Folder, Up, NewFolder };

struct FolderList {
    HWND view = nullptr;
    std::string top;         // the walk goes no higher than this folder
    std::string path = top;  // the folder that is listed
};

// Takes the ids of icons in this module's resources, in the order of FolderEntry. The view owns their images.
void SetFolderIcons(HWND view, std::initializer_list<int> icons);

// Replaces the items: the up entry, unless the path is the top one, and then the path's subfolders.
void ListFolders(const FolderList& list);
// Appends an item, or puts it in its place if the view sorts.
void AddListItem(HWND view, const std::string& text, FolderEntry entry);

// Fills a drop-down list with the drives, selects the one that `path` is on (or else the first) and returns its root.
std::string FillDriveList(HWND parent, int id, std::string_view path);

// These two move the path and say whether they did; the caller then lists it.

// For WM_NOTIFY: a double click on a subfolder or on the up entry.
bool WalkToClickedFolder(FolderList& list, LPARAM notification);
// For the drive list's command handler: a confirmed choice, whose root also becomes the top.
bool WalkToChosenDrive(FolderList& list, HWND parent, int id, WORD notification);
