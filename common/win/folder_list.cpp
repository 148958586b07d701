#include "common/win/folder_list.h"

#include <commctrl.h>

#include "common/win/controls.h"
#include "common/win/module.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

constexpr int iconSide = 16;
constexpr char upEntryText[] = "........";

}  // namespace

void SetFolderIcons(HWND view, std::initializer_list<int> icons) {
    const HIMAGELIST images =
        ImageList_Create(iconSide, iconSide, ILC_COLOR24 | ILC_MASK, static_cast<int>(icons.size()), 0);
    for (int id : icons) {
        const auto icon = static_cast<HICON>(
            LoadImage(ThisModule(), MAKEINTRESOURCE(id), IMAGE_ICON, iconSide, iconSide, LR_DEFAULTCOLOR));
        ImageList_AddIcon(images, icon);
        DestroyIcon(icon);
    }
    ListView_SetImageList(view, images, LVSIL_SMALL);
}

void ListFolders(const FolderList& list) {
    ListView_DeleteAllItems(list.view);
    if (list.path != list.top)
        AddListItem(list.view, upEntryText, FolderEntry::Up);
    for (const std::string& name : FoldersIn(list.path))
        AddListItem(list.view, name, FolderEntry::Folder);
}

void AddListItem(HWND view, const std::string& text, FolderEntry entry) {
    const LVITEM item{.mask = LVIF_TEXT | LVIF_IMAGE,
                      .iItem = ListView_GetItemCount(view),
                      .pszText = const_cast<char*>(text.c_str()),
                      .iImage = static_cast<int>(entry)};
    ListView_InsertItem(view, &item);
}

std::string FillDriveList(HWND parent, int id, std::string_view path) {
    const std::vector<std::string> roots = DriveRoots();
    int selected = 0;
    for (int i = 0; i < std::ssize(roots); ++i) {
        AddComboItem(parent, id, roots[i], i);
        if (UpperCase(path).starts_with(roots[i].front()))
            selected = i;
    }
    SelectComboItem(parent, id, selected);
    return ComboItemText(parent, id, selected);
}

bool WalkToClickedFolder(FolderList& list, LPARAM notification) {
    const auto& event = *reinterpret_cast<const NMHDR*>(notification);
    if (event.hwndFrom != list.view || event.code != NM_DBLCLK)
        return false;

    char name[MAX_PATH];
    LVITEM item{.mask = LVIF_TEXT | LVIF_IMAGE,
                .iItem = ListView_GetNextItem(list.view, -1, LVNI_SELECTED),
                .pszText = name,
                .cchTextMax = sizeof name};
    if (item.iItem < 0 || !ListView_GetItem(list.view, &item))
        return false;

    const auto entry = static_cast<FolderEntry>(item.iImage);
    if (entry == FolderEntry::NewFolder)
        return false;
    list.path = entry == FolderEntry::Up ? FolderOf(list.path) : JoinPath(list.path, item.pszText);
    return true;
}

bool WalkToChosenDrive(FolderList& list, HWND parent, int id, WORD notification) {
    const std::optional<int> drive = ComboSelection(parent, id);
    if (notification != CBN_SELENDOK || !drive)
        return false;
    list.path = list.top = ComboItemText(parent, id, *drive);
    return true;
}
