/*
 * Fills a tree view lazily: the drives form the root level, and a folder's subfolders are read
 * when its item is opened. The items store no paths, so a path is rebuilt by climbing from an item
 * to its drive. A user's click comes in through PrepareExpansion, while the module opens items
 * itself through Expand; both first clear a selection further down, then let FillFolderTree
 * replace the children. The treeExpanding flag is up during this work, so that the notifications
 * it causes are not taken for the user's.
 */
#include "app/shell/browser/folder_tree.h"

#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/tree_images.h"
#include "common/win/guards.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// In the order of LoadTreeImages.
enum TreeImage { floppyImage, diskImage, cdImage, folderImage, selectedFolderImage };

// A drive's item has its letter as data.
void InsertItem(HWND tree, HTREEITEM parent, std::string text, TreeImage image, bool expandable, char letter = 0) {
    // TVI_LAST keeps the order of insertion, which is the order shown when the folders are not
    // sorted.
    TVINSERTSTRUCT request{parent, TVI_LAST};
    request.item = {
        .mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM,
        .pszText = text.data(),
        .iImage = image,
        .iSelectedImage = image == folderImage ? selectedFolderImage : image,
        .cChildren = expandable,
        .lParam = letter,
    };
    SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&request));
}

// The label stays empty when the volume cannot be read. A longer one is cut: "WORKDISK" shows as
// "WORKDIS".
std::string VolumeLabel(const std::string& root) {
    constexpr size_t longestShown = 7;
    char label[MAX_PATH + 1] = "";
    GetVolumeInformation(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    return std::string(label).substr(0, longestShown);
}

// A drive gets its button without being read, so an unreadable one is reported when it is opened.
// Types other than removable and CD-ROM, such as network drives, count as disks.
void TreeInsertDrive(HWND tree, const std::string& root) {
    const UINT type = GetDriveType(root.c_str());
    const TreeImage image = type == DRIVE_REMOVABLE ? floppyImage : type == DRIVE_CDROM ? cdImage : diskImage;
    const std::string name = image == floppyImage ? "FLOPPY" : image == cdImage ? "CD-ROM" : VolumeLabel(root);
    InsertItem(tree, TVI_ROOT, name + " [" + root + "]", image, true, root.front());
}

// Looks one level further down, since the button depends on whether the folder has subfolders of
// its own.
void TreeInsertFolder(HWND tree, HTREEITEM parent, const std::string& path) {
    InsertItem(tree, parent, FileNameOf(path), folderImage, !FoldersIn(path, HiddenFolders::Listed).empty());
}

// The item's own part of its path: "C:\" for a drive, else the folder's name.
std::string PathPart(HWND tree, HTREEITEM handle) {
    char text[MAX_PATH] = "";
    TVITEM item{.mask = TVIF_TEXT | TVIF_PARAM, .hItem = handle, .pszText = text, .cchTextMax = sizeof text};
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    // A drive's caption holds more than its path, hence the letter. The control may point pszText
    // at its own text instead of filling the buffer, so the pointer is read back.
    return item.lParam ? std::string{static_cast<char>(item.lParam), ':', '\\'} : item.pszText;
}

// Otherwise the selection would pass to another folder when its item goes.
void DeselectBelow(HWND tree, HTREEITEM item) {
    // Starts at the selection's parent, so an item that is itself selected stays selected.
    for (HTREEITEM above = TreeView_GetSelection(tree); above && (above = TreeView_GetParent(tree, above));)
        if (above == item)
            TreeView_SelectItem(tree, nullptr);
}

bool FillFolderTree(HWND tree, HTREEITEM item) {
    // The root is the first three characters: "D:\Art\Old\" gives "D:\".
    const std::string path = GetTreeItemPath(tree, item), root = path.substr(0, sizeof "C:\\" - 1);
    // Tested before the old children are deleted, so a failure leaves the tree as it was.
    if (!FileExists(root)) {
        ShowError(MessageOwner(), "Can't read from the drive: " + root);
        return false;
    }
    SendMessage(tree, WM_SETREDRAW, FALSE, 0);
    // Without this, opening an item a second time would list its subfolders twice.
    while (const HTREEITEM child = TreeView_GetChild(tree, item))
        TreeView_DeleteItem(tree, child);
    for (const std::string& name : FoldersIn(path, HiddenFolders::Listed))
        TreeInsertFolder(tree, item, path + name);
    if (sortFolders)
        TreeView_SortChildren(tree, item, FALSE);
    // The folder may have been given its first subfolder since its item was made.
    TVITEM button{.mask = TVIF_CHILDREN, .hItem = item, .cChildren = 1};
    TreeView_SetItem(tree, &button);
    SendMessage(tree, WM_SETREDRAW, TRUE, 0);
    return true;
}

bool Expand(HWND tree, HTREEITEM item) {
    DeselectBelow(tree, item);
    if (!FillFolderTree(tree, item))
        return false;
    // Sends TVN_ITEMEXPANDING at most for an item not yet expanded once, so the filling above does
    // not rely on it.
    TreeView_Expand(tree, item, TVE_EXPAND);
    return true;
}

// The item, of `first` and those that follow it on its level, that is the folder or leads to it.
HTREEITEM ItemTowards(HWND tree, HTREEITEM first, const std::string& folder) {
    // Compares by prefix, which works because item paths end with a backslash: "C:\Art\" leads to
    // "C:\Art\Old\" but not to "C:\Artwork\".
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item))
        if (const std::string path = GetTreeItemPath(tree, item);
            EqualIgnoringCase(path, folder.substr(0, path.size())))
            return item;
    return nullptr;
}

}  // namespace

void LoadTreeImages(HWND tree) {
    constexpr int side = 16;
    SetTreeImages(tree, side, {"BDRIVE_A", "BDRIVE_C", "BDRIVE_D", "BFOLDER_ON", "BFOLDER_OFF"});
}

void FillDriveTree(HWND tree) {
    const BusyGuard busy(treeExpanding);
    for (const std::string& root : DriveRoots())
        TreeInsertDrive(tree, root);
    if (const HTREEITEM drive = ItemTowards(tree, TreeView_GetRoot(tree), CurrentFolder()))
        Expand(tree, drive);
}

bool PrepareExpansion(HWND tree, const NMTREEVIEW& event) {
    const BusyGuard busy(treeExpanding);
    // The expansion was started by this module, which has already filled the item.
    if (busy.Nested())
        return true;
    // Needed for collapsing too, where the control would move a hidden selection to the collapsed
    // item.
    DeselectBelow(tree, event.itemNew.hItem);
    return event.action != TVE_EXPAND || FillFolderTree(tree, event.itemNew.hItem);
}

// Grows from the right: "Old\", then "Art\Old\", then "C:\Art\Old\". A null item gives an empty
// path.
std::string GetTreeItemPath(HWND tree, HTREEITEM item) {
    std::string path;
    for (; item; item = TreeView_GetParent(tree, item))
        path = JoinPath(PathPart(tree, item), path);
    return path;
}

bool SelectFolderPath(HWND tree, const std::string& path) {
    const BusyGuard busy(treeExpanding);
    const std::string folder = JoinPath(FolderOf(path), "");
    HTREEITEM item = ItemTowards(tree, TreeView_GetRoot(tree), folder);
    // A shorter path is still an ancestor, and one of equal length is the folder itself. For
    // "C:\Art\Old\" the lengths run 3, 7, 11. An unreadable drive or a missing folder ends the
    // walk with null, which clears the selection below.
    while (item && GetTreeItemPath(tree, item).size() < folder.size())
        item = Expand(tree, item) ? ItemTowards(tree, TreeView_GetChild(tree, item), folder) : nullptr;
    TreeView_SelectItem(tree, item);
    return item != nullptr;
}
