// The first step: the licence agreement.
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"
#include "setup/shared/main_window.h"

namespace {

LRESULT MsgAgreementInit(HWND dialog, UINT, WPARAM, LPARAM) {
    SetControlText(dialog, IDC_AGREEMENT_TEXT, LoadText(IDS_AGREEMENT));
    return TRUE;
}

constexpr CMD rgcmdAgreement[] = {{IDOK, CmdEndDialog}, {IDCANCEL, CmdCancelSetup}};
constexpr CMDI cmdiAgreement{rgcmdAgreement};

constexpr MSD rgmsdAgreement[] = {{WM_INITDIALOG, MsgAgreementInit}, {WM_COMMAND, MsgCommand<cmdiAgreement>}};
constexpr MSDI msdiAgreement{rgmsdAgreement};

}  // namespace

// Runs the dialog to its end and turns its result into the next step. Only IDOK leads on to the
// destination; any other result, that of a dialog that could not be opened included, counts as
// Canceled.
Step CmdAgree() {
    return RunDialog<msdiAgreement>("IDD_AGREEMENT", mainWindow) == IDOK ? Step::Destination : Step::Canceled;
}
