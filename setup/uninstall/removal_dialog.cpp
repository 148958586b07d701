// The removal: first the registry entries, then one file for each tick of a timer, then folders and shortcuts.
// Whatever cannot be deleted stays: the running uninstaller, and every folder that holds a file of the user's.
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/installation.h"
#include "common/win/paths.h"
#include "common/win/registry.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "setup/shared/main_window.h"
#include "setup/shared/payload.h"
#include "setup/shared/progress_bar.h"
#include "setup/shared/system_entries.h"
#include "setup/uninstall/resource.h"
#include "setup/uninstall/steps.h"

namespace {

struct Installation {
    std::string workdir;  // the program folder
    std::string scpath;   // the shortcuts' folder in the Start menu
};

HWND removalDialog;
std::optional<Installation> installation;
int nextRow;
bool stopDel;

// An empty path counts as missing, since it would aim the deletions at the root of the current drive.
std::optional<Installation> FindInstallation() {
    const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, uninstallKey);
    const Installation found{ReadKeyText(key, programFolderValue).value_or(""),
                             ReadKeyText(key, shortcutFolderValue).value_or("")};
    if (found.workdir.empty() || found.scpath.empty())
        return std::nullopt;
    return found;
}

// Reads where the program is, and removes its entries from the registry.
void kkey() {
    installation = FindInstallation();
    if (!installation)
        ShowError(removalDialog,
                  "ERROR - Could not read from RegistermSome of Korvelt files you must delete by yourself !!!",
                  "ERROR");
    DeleteKey(HKEY_LOCAL_MACHINE, uninstallKey);
    DeleteKey(HKEY_LOCAL_MACHINE, appPathsKey);
    RemoveClassAssociations();
}

void DeleteNextRow() {
    const char* const target = payload[nextRow].target;
    SetControlText(removalDialog, IDC_REMOVAL_STATUS, Format("Deleting: %s", target));
    if (nextRow++ > 0)
        ProcessScaleStatusBar();
    if (installation)
        DeleteFile((installation->workdir + target).c_str());
}

void RemoveFoldersAndShortcuts(const Installation& from) {
    // A shortcut starts the program in its own folder, which cannot be removed while it is the current one.
    SetCurrentDirectory(from.workdir.c_str());
    for (const char* subfolder : makeDir)
        RemoveDirectory(JoinPath(from.workdir, subfolder).c_str());
    for (const Shortcut& shortcut : shortcuts)
        DeleteFile(JoinPath(from.scpath, shortcut.link).c_str());
    RemoveDirectory(from.scpath.c_str());
}

void EndRemoval(int result) {
    StopStepTimer();
    EndScaleStatusBar();
    EndDialog(removalDialog, result);
}

LRESULT MsgCopInit(HWND dialog, UINT, WPARAM, LPARAM) {
    removalDialog = dialog;
    kkey();
    StartScaleStatusBar(GetDlgItem(dialog, IDC_REMOVAL_BAR), payloadRowCount - 2);
    StartStep(Step::DeletionTick, tickInterval);
    return TRUE;
}

LRESULT CmdCopDone(HWND, WORD, WORD, HWND) {
    stopDel = true;
    return 0;
}

constexpr CMD rgcmdCop[] = {{IDCANCEL, CmdCopDone}};
constexpr CMDI cmdiCop{rgcmdCop};

constexpr MSD rgmsdCop[] = {
    {WM_INITDIALOG, MsgCopInit}, {WM_COMMAND, MsgCommand<cmdiCop>}, {WM_DRAWITEM, MsgDrawProgressBar}};
constexpr MSDI msdiCop{rgmsdCop};

}  // namespace

void disp() {
    if (stopDel)
        return EndRemoval(IDCANCEL);
    if (nextRow < payloadRowCount)
        return DeleteNextRow();
    if (installation)
        RemoveFoldersAndShortcuts(*installation);
    EndRemoval(IDOK);
}

Step CmdCop() {
    if (RunDialog<msdiCop>("IDD_UINST", mainWindow) != IDOK)
        return Step::Canceled;
    return installation ? Step::Removed : Step::NotFound;
}
