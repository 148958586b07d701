// The second step: the drive, the place and the name of the program folder.
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/paths.h"
#include "common/win/window.h"
#include "setup/korsetup/folder_chooser.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"
#include "setup/shared/main_window.h"

namespace {

constexpr size_t maxFolderName = 99;

// Lives outside the dialog because CmdDir reads it after the dialog has closed, and because a
// variable needs static storage to be the template argument of MsgWalkFolders.
FolderChooser destination;

LRESULT MsgDirInit(HWND dialog, UINT, WPARAM, LPARAM) {
    const std::string root = FillDriveList(dialog, IDC_DIR_DRIVE, CurrentFolder());
    destination = OpenFolderChooser(dialog, IDC_DIR_FOLDERS, IDC_DIR_PATH, root);
    SetControlText(dialog, IDC_DIR_NAME, folderName);
    return TRUE;
}

LRESULT CmdDirDrive(HWND dialog, WORD id, WORD notification, HWND) {
    if (WalkToChosenDrive(destination.list, dialog, id, notification))
        ShowChosenFolder(destination);
    return 0;
}

LRESULT CmdDirName(HWND, WORD, WORD notification, HWND edit) {
    if (notification != EN_UPDATE)
        return 0;
    if (const std::string typed = WindowText(edit); typed.size() > maxFolderName) {
        // Puts back the last accepted name when a 100th character is typed. Setting the text sends
        // EN_UPDATE again, but the text then equals folderName, so the nested call changes
        // nothing.
        SetWindowText(edit, folderName.c_str());
        // Setting the text moves the caret to the start; this returns it to the end.
        SendMessage(edit, EM_SETSEL, folderName.size(), folderName.size());
        MessageBeep(MB_OK);
    } else if (typed != folderName) {
        folderName = typed;
        ShowChosenFolder(destination);
    }
    return 0;
}

LRESULT CmdDirNext(HWND dialog, WORD, WORD, HWND) {
    if (folderName.empty()) {
        ShowMessage(dialog, "You forget to select a directory", "Warning", MB_ICONWARNING);
        FocusControl(dialog, IDC_DIR_NAME);
    } else {
        EndDialog(dialog, IDOK);
    }
    return 0;
}

constexpr CMD rgcmdDir[] = {
    {IDC_DIR_DRIVE, CmdDirDrive}, {IDC_DIR_NAME, CmdDirName}, {IDOK, CmdDirNext}, {IDCANCEL, CmdCancelSetup}};
constexpr CMDI cmdiDir{rgcmdDir};

constexpr MSD rgmsdDir[] = {
    {WM_INITDIALOG, MsgDirInit}, {WM_COMMAND, MsgCommand<cmdiDir>}, {WM_NOTIFY, MsgWalkFolders<destination>}};
constexpr MSDI msdiDir{rgmsdDir};

}  // namespace

Step CmdDir() {
    if (RunDialog<msdiDir>("IDD_DIR", mainWindow) != IDOK)
        return Step::Canceled;

    installDir = ChosenFolder(destination);
    // CreateDirectory also fails when the folder is already there, so a failure leads to a
    // question and not to an error. A Yes goes on with the folder as it is, a No cancels the
    // setup.
    const bool usable =
        CreateDirectory(installDir.c_str(), nullptr) ||
        Confirm(mainWindow, "Directory allready exsist or disk isn't writeable.\nContinue with installation anyway",
                nullptr);
    return usable ? Step::Expansion : Step::Canceled;
}
