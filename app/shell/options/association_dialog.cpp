// The file types that Windows opens with the editor.

#include "app/resources/dialogs/options.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/options/option_dialogs.h"
#include "common/dispatch/dispatch.h"
#include "common/win/associations.h"
#include "common/win/controls.h"

namespace {

// Reads the check boxes into both the remembered settings and the set that is written. The whole
// set is passed on, so types left unchecked are known as well.
void WriteFileAssociations(HWND dialog) {
    FileTypes chosen;
    // The check boxes must have consecutive ids from IDC_EXTENS_BMP on, in the order of
    // fileAssocChecks.
    for (int type = 0; type < std::ssize(fileAssocChecks); ++type)
        chosen[type] = fileAssocChecks[type] = IsChecked(dialog, IDC_EXTENS_BMP + type);
    WriteMachineExtensions(programFolder, chosen);
    WriteClassAssociations(programFolder, chosen);
}

LRESULT MsgExtensInit(HWND dialog, UINT, WPARAM, LPARAM) {
    for (int type = 0; type < std::ssize(fileAssocChecks); ++type)
        SetChecked(dialog, IDC_EXTENS_BMP + type, fileAssocChecks[type]);
    return TRUE;
}

LRESULT CmdExtensOk(HWND dialog, WORD, WORD, HWND) {
    WriteFileAssociations(dialog);
    EndDialog(dialog, IDOK);
    return 0;
}

// Only OK reads the check boxes. Cancel leaves fileAssocChecks and the registered types as they
// were.
constexpr CMD rgcmdExtens[] = {{IDOK, CmdExtensOk}, {IDCANCEL, CmdEndDialog}};
constexpr CMDI cmdiExtens{rgcmdExtens};

constexpr MSD rgmsdExtens[] = {{WM_INITDIALOG, MsgExtensInit}, {WM_COMMAND, MsgCommand<cmdiExtens>}};
constexpr MSDI msdiExtens{rgmsdExtens};

}  // namespace

LRESULT CmdFileAssociation(HWND owner, WORD, WORD, HWND) {
    RunDialog<msdiExtens>("IDD_EXTENS", owner);
    return 0;
}
