// The system's dialogs for printing and for setting a printer up.

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include "app/shell/document/slots.h"
#include "app/shell/frame/help.h"
#include "app/shell/printing/print_job.h"
#include "app/shell/printing/printer.h"
#include "app/shell/printing/printing.h"
#include "common/win/window.h"

namespace {

DWORD printFlags = PD_SHOWHELP | PD_RETURNDC;

UINT_PTR CALLBACK HelpButtonHook(HWND, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wparam) == pshHelp) {
        ShowHelp(HelpTopic::PageSetup);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

// Nothing after Cancel.
std::optional<PRINTDLG> RunPrintDialog(HWND owner, DWORD flags) {
    PRINTDLG dialog{
        .lStructSize = sizeof dialog,
        .hwndOwner = owner,
        .hDevMode = devMode,
        .hDevNames = devNames,
        .Flags = flags | PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK,
        .nFromPage = 1,
        .nToPage = 1,
        .nMinPage = 1,
        .nMaxPage = 1,
        .nCopies = 1,
        .lpfnPrintHook = HelpButtonHook,
        .lpfnSetupHook = HelpButtonHook,
    };
    const bool accepted = [&] {
        const OtherWindowsWait wait(owner);
        return PrintDlg(&dialog);
    }();
    // The dialog may have replaced the blocks, however it has ended.
    devMode = dialog.hDevMode;
    devNames = dialog.hDevNames;
    return accepted ? std::optional(dialog) : std::nullopt;
}

}  // namespace

LRESULT CmdPrint(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    if (const std::optional<PRINTDLG> dialog = RunPrintDialog(owner, printFlags)) {
        printFlags = dialog->Flags;
        PrintImage(owner, OwnedDC(dialog->hDC).get(), std::max<int>(dialog->nCopies, 1), printFlags & PD_PRINTTOFILE);
    }
    return 0;
}

LRESULT CmdPrintSetup(HWND owner, WORD, WORD, HWND) {
    RunPrintDialog(owner, PD_PRINTSETUP | PD_SHOWHELP);
    return 0;
}
