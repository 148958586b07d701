#include "app/shell/printing/print_job.h"

#include "app/shell/frame/messages.h"
#include "app/shell/printing/printer.h"
#include "common/dispatch/dispatch.h"
#include "common/win/window.h"

namespace {

bool printAborted;
HWND abortDialog;

LRESULT MsgAbortInit(HWND, UINT, WPARAM, LPARAM) {
    return TRUE;
}

LRESULT MsgAbortCommand(HWND, UINT, WPARAM, LPARAM) {
    printAborted = true;
    return TRUE;
}

constexpr MSD rgmsdAbort[] = {{WM_INITDIALOG, MsgAbortInit}, {WM_COMMAND, MsgAbortCommand}};
constexpr MSDI msdiAbort{rgmsdAbort};

// Messages wait until the dialog is up, as only then are the editor's other windows disabled.
BOOL CALLBACK PrintAbortProc(HDC, int) {
    for (MSG message; abortDialog && !printAborted && PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
        if (!IsDialogMessage(abortDialog, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    return !printAborted;
}

bool PrintPage(HDC printer) {
    if (StartPage(printer) <= 0)
        return false;
    const bool drawn = DrawPageLayout(printer, ReadPrinterMetrics(printer));
    // Not every driver calls it.
    return PrintAbortProc(printer, 0) && EndPage(printer) > 0 && drawn;
}

bool PrintPages(HWND owner, HDC printer, int copies) {
    const WaitCursor wait(owner);
    abortDialog = CreateDialog(ThisModule(), "AbortDlg", owner, DialogProc<msdiAbort>);
    if (!abortDialog)
        return false;
    ShowWindow(abortDialog, SW_SHOW);
    EnableWindow(owner, FALSE);
    const ScopeExit close = [=] {
        EnableWindow(owner, TRUE);
        DestroyWindow(std::exchange(abortDialog, nullptr));
    };

    for (int copy = 0; copy < copies; ++copy)
        if (!PrintPage(printer))
            return false;
    return EndDoc(printer) > 0;
}

}  // namespace

void PrintImage(HWND owner, HDC printer, int copies, bool toFile) {
    printAborted = false;
    SetAbortProc(printer, PrintAbortProc);
    const DOCINFO document{sizeof document, "Korvelt - Print", toFile ? "FILE:" : nullptr};
    if (StartDoc(printer, &document) > 0) {
        if (PrintPages(owner, printer, copies))
            return;
        AbortDoc(printer);
    }
    if (!printAborted)
        ShowError(owner, "An error was ocured while printing");
}
