// The last step: the Start menu's folder and the file associations.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "setup/korsetup/folder_chooser.h"
#include "setup/korsetup/registration.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"
#include "setup/shared/main_window.h"

namespace {

FolderChooser startMenu;
bool extensionsWanted;

LRESULT MsgShortcutInit(HWND dialog, UINT, WPARAM, LPARAM) {
    startMenu = OpenFolderChooser(dialog, IDC_SHORTCUT_FOLDERS, IDC_SHORTCUT_PATH, startMenu.list.top);
    SetChecked(dialog, IDC_SHORTCUT_EXTENSIONS, true);
    return TRUE;
}

LRESULT CmdShortcutFinish(HWND dialog, WORD, WORD, HWND) {
    extensionsWanted = IsChecked(dialog, IDC_SHORTCUT_EXTENSIONS);
    EndDialog(dialog, IDOK);
    return 0;
}

LRESULT CmdShortcutCancel(HWND dialog, WORD, WORD, HWND) {
    if (Confirm(dialog, "Cancel creating the shortcuts?", "Confirmation"))
        EndDialog(dialog, IDCANCEL);
    return 0;
}

constexpr CMD rgcmdShortcut[] = {{IDOK, CmdShortcutFinish}, {IDCANCEL, CmdShortcutCancel}};
constexpr CMDI cmdiShortcut{rgcmdShortcut};

constexpr MSD rgmsdShortcut[] = {
    {WM_INITDIALOG, MsgShortcutInit}, {WM_COMMAND, MsgCommand<cmdiShortcut>}, {WM_NOTIFY, MsgWalkFolders<startMenu>}};
constexpr MSDI msdiShortcut{rgmsdShortcut};

// Whatever fails, the rest is still made.
bool FinishInstallation(const std::string& startMenuFolder) {
    const bool associated = !extensionsWanted || RegisterExtensions(installDir);
    const bool registered = RegisterApplication(installDir, startMenuFolder);
    const bool linked = CreateShortcuts(installDir, startMenuFolder);
    if (linked)
        ShellExecute(mainWindow, "open", startMenuFolder.c_str(), nullptr, nullptr, SW_SHOWNOACTIVATE);
    return associated && registered && linked;
}

}  // namespace

Step CmdShortcut() {
    char top[MAX_PATH];
    if (FAILED(SHGetFolderPath(mainWindow, CSIDL_STARTMENU | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, top)))
        return Step::Failed;
    startMenu.list.top = top;

    if (RunDialog<msdiShortcut>("IDD_SHORTCUT", mainWindow) != IDOK)
        return Step::Canceled;
    return FinishInstallation(ChosenFolder(startMenu)) ? Step::Installed : Step::Failed;
}
