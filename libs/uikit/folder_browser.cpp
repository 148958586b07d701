// The dialog in which the user walks to a folder, and may create one on the way.

#include <windows.h>

#include <commctrl.h>

#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/folder_list.h"
#include "common/win/paths.h"
#include "common/win/window.h"
#include "libs/uikit/resource_ids.h"
#include "libs/uikit/uikit.h"

namespace {

constexpr size_t longestName = 99;

// Outlives the dialog: its path is what GetZelDir returns, once OK has chosen it.
FolderList folders;

// Brings the list and the path on the dialog in line with `folders`. Each handler that moves to
// another folder or creates one calls it afterwards.
void ShowFolder(HWND dialog) {
    ListFolders(folders);
    SetControlText(dialog, IDC_CURRENT_PATH, folders.path);
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    folders = {GetDlgItem(dialog, IDC_FOLDERS), FillDriveList(dialog, IDC_DRIVES, CurrentFolder())};
    SetFolderIcons(folders.view, {IDI_FOLDER, IDI_UP});
    ShowFolder(dialog);
    return TRUE;
}

LRESULT MsgNotify(HWND dialog, UINT, WPARAM, LPARAM notification) {
    if (WalkToClickedFolder(folders, notification))
        ShowFolder(dialog);
    return 0;
}

LRESULT CmdDrive(HWND dialog, WORD id, WORD notification, HWND) {
    if (WalkToChosenDrive(folders, dialog, id, notification))
        ShowFolder(dialog);
    return 0;
}

LRESULT CmdCreateFolder(HWND dialog, WORD, WORD, HWND) {
    // A longer name is cut to 99 characters, not refused.
    const std::string name = ControlText(dialog, IDC_NEW_NAME).substr(0, longestName);
    // A name that is not plain never gets as far as CreateDirectory, and ends in the same message
    // as a failed creation. After a success the user stays in the current folder, whose list now
    // shows the new one.
    if (IsPlainFileName(name) && CreateDirectory(JoinPath(folders.path, name).c_str(), nullptr))
        ShowFolder(dialog);
    else
        ShowMessage(dialog, "Directory allready exsist or disk isn't writeable.", nullptr, MB_YESNO | MB_ICONQUESTION);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    if (folders.path.empty()) {
        ShowMessage(dialog, "You forget to select a directory", "Warning", MB_ICONWARNING);
        FocusControl(dialog, IDC_NEW_NAME);
    } else {
        EndDialog(dialog, IDOK);
    }
    return 0;
}

constexpr CMD commands[] = {
    {IDC_DRIVES, CmdDrive},
    {IDC_CREATE_FOLDER, CmdCreateFolder},
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
};
constexpr CMDI commandTable{commands};

constexpr MSD messages[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_NOTIFY, MsgNotify},
    {WM_COMMAND, MsgCommand<commandTable>},
};
constexpr MSDI messageTable{messages};

}  // namespace

const char* WINAPI GetZelDir(HWND owner) {
    // Has to come before the dialog, which cannot open while the class of one of its controls is
    // unregistered.
    InitCommonControls();
    folders = {};
    // The user may have walked through folders before cancelling, so the path is cleared for every
    // result but IDOK, including that of a dialog that failed to open.
    if (RunDialog<messageTable>(MAKEINTRESOURCE(IDD_BROWSE_FOLDER), owner) != IDOK)
        folders.path.clear();
    return folders.path.c_str();
}
