// A tree view of the drives and their folders. A folder's subfolders are read each time that it is expanded.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

// Whether the subfolders are listed by name, or else in the file system's order.
inline bool sortFolders = true;

// Up while this module changes a tree, whose notifications are then not the user's doing.
inline bool treeExpanding = false;

// The caller destroys them with the tree.
void LoadTreeImages(HWND tree);

// Lists the drives, and expands the current one.
void FillDriveTree(HWND tree);

// For TVN_ITEMEXPANDING. False, after telling the user, when the item's drive cannot be read.
bool PrepareExpansion(HWND tree, const NMTREEVIEW& event);

// Ends with a backslash.
std::string GetTreeItemPath(HWND tree, HTREEITEM item);

// Expands the tree down to a folder and selects it. False when there is no such folder.
bool SelectFolderPath(HWND tree, const std::string& path);
