/*
 * Runs a modal dialog that passes its text through filterNewName: AskForName stores the proposal
 * there, the dialog shows it, and OK replaces it with the edit's text. Since that string is
 * shared, only one such dialog can be open at a time.
 */
#include "app/imageops/effects/name_dialog.h"

#include "app/resources/dialogs/filters.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"

namespace {

constexpr int longestName = 255;

std::string filterNewName;

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    filterNewName = ControlText(dialog, IDC_NAME_EDIT);
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdName[] = {{IDOK, CmdOk}, {IDCANCEL, CmdEndDialog}};
constexpr CMDI cmdiName{rgcmdName};

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    // Limits what the user can type; text set by the program isn't cut by it.
    SendDlgItemMessage(dialog, IDC_NAME_EDIT, EM_LIMITTEXT, longestName, 0);
    SetControlText(dialog, IDC_NAME_EDIT, filterNewName);
    return TRUE;
}

constexpr MSD rgmsdName[] = {{WM_INITDIALOG, MsgInitDialog}, {WM_COMMAND, MsgCommand<cmdiName>}};
constexpr MSDI msdiName{rgmsdName};

}  // namespace

std::optional<std::string> AskForName(HWND owner, const std::string& proposal) {
    filterNewName = proposal;
    return RunDialog<msdiName>("IDD_MATRIX_NAME", owner) == IDOK ? std::optional(filterNewName) : std::nullopt;
}
