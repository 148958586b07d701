// The third step: the payload is expanded into the program folder, one file for each tick of a timer.
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "setup/korsetup/expansion.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"
#include "setup/shared/main_window.h"
#include "setup/shared/payload.h"
#include "setup/shared/progress_bar.h"

namespace {

// A little more than there are rows: the installation is not yet complete when the last file is.
constexpr int fullPercentageCount = 89;

HWND copyDialog;
// Also the number of files already in place, which are the ones a cancel deletes.
int copyRow;  // the next to be expanded
// Set by the button and read by the next tick, so a file in progress is finished before the user
// is asked.
bool copyCancel;

std::string TargetPath(int row) {
    return installDir + payload[row].target;
}

// Every end of the copying passes through here. The timer stops before the dialog closes, so that
// no tick works on a closed dialog.
void EndCopying(int result) {
    StopStepTimer();
    EndScaleStatusBar();
    EndDialog(copyDialog, result);
}

void AskWhetherToCancel() {
    // The question runs its own message loop, in which ticks would otherwise go on expanding
    // files.
    StopStepTimer();
    // Cleared so that a No lets the copying resume; left set, it would bring the question back at
    // the next tick.
    copyCancel = false;
    if (Confirm(copyDialog, "Are you sure you want to cancel the setup?\nAll installed files will be removed.",
                "Question")) {
        for (int row = 0; row < copyRow; ++row)
            DeleteFile(TargetPath(row).c_str());
        EndCopying(IDCANCEL);
    } else {
        StartStep(Step::ExpansionTick);
    }
}

void ReportCopyFailure(const std::string& source, const std::string& target) {
    StopStepTimer();
    ShowError(copyDialog,
              Format("Unable to copy a file:\nFrom=%s\nTo=%s\nProgram will exit", source.c_str(), target.c_str()),
              "Error");
    EndCopying(IDABORT);
}

void ExpandNextRow() {
    const PayloadRow& row = payload[copyRow];
    SetControlText(copyDialog, IDC_COPY_STATUS, Format("FROM: %s  TO: %s", row.compressedName, row.target));
    ProcessScaleStatusBar();

    const std::string folder = TemporaryFolder(), target = TargetPath(copyRow);
    const std::optional<std::string> temporary = CreateTemporaryFile(folder);
    if (!temporary)
        return ReportCopyFailure(folder, target);

    const bool expanded = ExpandPayloadRow(copyRow, *temporary, target);
    // Removed whether or not the expansion worked.
    DeleteFile(temporary->c_str());
    if (!expanded)
        return ReportCopyFailure(*temporary, target);
    // Advances only after a success, so a cancel does not count a row that was never completed.
    ++copyRow;
}

LRESULT MsgCopInit(HWND dialog, UINT, WPARAM, LPARAM) {
    copyDialog = dialog;
    // The subfolders must exist before the first file is written into them.
    for (const char* subfolder : makeDir)
        CreateDirectory(JoinPath(installDir, subfolder).c_str(), nullptr);
    StartScaleStatusBar(GetDlgItem(dialog, IDC_COPY_BAR), payloadRowCount - 1, fullPercentageCount);
    StartStep(Step::ExpansionTick, tickInterval);
    return TRUE;
}

LRESULT CmdCopCancel(HWND, WORD, WORD, HWND) {
    copyCancel = true;
    return 0;
}

constexpr CMD rgcmdCop[] = {{IDCANCEL, CmdCopCancel}};
constexpr CMDI cmdiCop{rgcmdCop};

constexpr MSD rgmsdCop[] = {
    {WM_INITDIALOG, MsgCopInit}, {WM_COMMAND, MsgCommand<cmdiCop>}, {WM_DRAWITEM, MsgDrawProgressBar}};
constexpr MSDI msdiCop{rgmsdCop};

}  // namespace

void ExpansionTick() {
    // Cancel is tested first, so a click during the last file still counts. The dialog ends one
    // tick after that file, when copyRow has reached payloadRowCount.
    if (copyCancel)
        AskWhetherToCancel();
    else if (copyRow == payloadRowCount)
        EndCopying(IDOK);
    else
        ExpandNextRow();
}

Step CmdCop() {
    switch (RunDialog<msdiCop>("IDD_COPY", mainWindow)) {
    case IDOK: return CmdShortcut();
    case IDCANCEL: return Step::Canceled;
    // IDABORT from a failed copy, or a dialog that could not be opened.
    default: return Step::Failed;
    }
}
