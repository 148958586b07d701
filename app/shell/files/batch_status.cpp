#include "app/shell/files/batch_status.h"

#include <atomic>
#include <utility>

#include "app/resources/dialogs/files.h"
#include "app/shell/frame/frame.h"
#include "common/win/guards.h"
#include "common/win/window.h"

namespace {

constexpr UINT conversionStarts = WM_APP, conversionEnds = WM_APP + 1, closeNow = WM_APP + 2;

// Written only by the status thread. Null once the dialog has been closed.
std::atomic<HWND> batchStatusDialog;
KernelHandle batchStatusThread;
// Of the status thread: whether the editor's thread has finished converting, and whether the frame has been told.
bool conversionOver = false, frameTold = false;

// The frame becomes its owner only now, since some desktops minimize an owner together with its dialog. Wine tells the
// window manager of a new owner, which keeps the dialog above the frame, when the window is next disabled or enabled.
LRESULT MsgConversionStarts(HWND dialog, UINT, WPARAM, LPARAM) {
    SetWindowLongPtr(dialog, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(frameWindow));
    EnableWindow(dialog, FALSE);
    EnableWindow(dialog, TRUE);
    ShowWindow(dialog, SW_RESTORE);
    CenterWindowOverOwner(dialog, frameWindow);
    return TRUE;
}

LRESULT MsgConversionEnds(HWND, UINT, WPARAM, LPARAM) {
    conversionOver = true;
    return TRUE;
}

LRESULT MsgCloseNow(HWND dialog, UINT, WPARAM, LPARAM) {
    HWND current = dialog;
    batchStatusDialog.compare_exchange_strong(current, nullptr);
    DestroyWindow(dialog);
    PostQuitMessage(0);
    return TRUE;
}

// Nothing that this thread does may wait for the editor's thread, which may be busy with a file: the frame hears of it
// by a message that is only posted. While the batch converts, the dialog goes at once, and the windows beneath wait
// until the batch ends. Once it has ended, the frame lets them go first and then closes the dialog, so that the one
// that had the keyboard before can take it back as the dialog goes; it takes no other answer meanwhile.
LRESULT CmdClose(HWND dialog, WORD, WORD, HWND) {
    if (!conversionOver)
        MsgCloseNow(dialog, closeNow, 0, 0);
    else if (std::exchange(frameTold, true))
        return TRUE;
    else
        EnableWindow(dialog, FALSE);
    PostMessage(frameWindow, WM_COMMAND, IDM_BATCH_LOG_CLOSED, reinterpret_cast<LPARAM>(dialog));
    return TRUE;
}

constexpr CMD rgcmdBatchStatus[] = {{{IDOK, IDCANCEL}, CmdClose}};
constexpr CMDI cmdiBatchStatus{rgcmdBatchStatus};

constexpr MSD rgmsdBatchStatus[] = {
    {WM_COMMAND, MsgCommand<cmdiBatchStatus>},
    {conversionStarts, MsgConversionStarts},
    {conversionEnds, MsgConversionEnds},
    {closeNow, MsgCloseNow},
};
constexpr MSDI msdiBatchStatus{rgmsdBatchStatus};
constexpr DLGPROC BatchStatusDlgProc = DialogProc<msdiBatchStatus>;

// The system's modal loop would restore the dialog at once, and disable the frame under the file dialog.
DWORD WINAPI BatchStatusThread(void* readyEvent) {
    conversionOver = frameTold = false;
    const HWND dialog = CreateDialog(ThisModule(), "IDD_BATCHSTATUS", nullptr, BatchStatusDlgProc);
    if (dialog) {
        SendDlgItemMessage(dialog, IDC_BATCHSTATUS_LOG, EM_SETLIMITTEXT, 0, 0);
        ShowWindow(dialog, SW_SHOWMINNOACTIVE);
    }
    batchStatusDialog = dialog;
    SetEvent(readyEvent);

    for (MSG message; dialog && GetMessage(&message, nullptr, 0, 0) > 0;)
        if (!IsDialogMessage(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    return 0;
}

// Showing a window can send messages to those of this thread, which must be answered meanwhile.
void WaitAnsweringMessages(HANDLE event) {
    for (MSG message; MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1;)
        PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void SendToDialog(UINT message, WPARAM wparam = 0) {
    if (const HWND dialog = batchStatusDialog)
        SendMessage(dialog, message, wparam, 0);
}

}  // namespace

bool OpenBatchStatus() {
    const KernelHandle ready(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    batchStatusThread.reset(ready ? CreateThread(nullptr, 0, BatchStatusThread, ready.get(), 0, nullptr) : nullptr);
    if (!batchStatusThread)
        return false;
    SetThreadPriority(batchStatusThread.get(), THREAD_PRIORITY_ABOVE_NORMAL);
    WaitAnsweringMessages(ready.get());
    return batchStatusDialog != nullptr;
}

HWND BatchStatusWindow() {
    return batchStatusDialog;
}

void RestoreBatchStatus() {
    SendToDialog(conversionStarts);
}

void LogBatchLine(const std::string& line) {
    const HWND batchStatusEdit = GetDlgItem(batchStatusDialog, IDC_BATCHSTATUS_LOG);
    if (!batchStatusEdit)
        return;
    const LRESULT end = SendMessage(batchStatusEdit, WM_GETTEXTLENGTH, 0, 0);
    SendMessage(batchStatusEdit, EM_SETSEL, end, end);
    SendMessage(batchStatusEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((line + "\r\n").c_str()));
}

void EndBatchStatusConversion() {
    SendToDialog(conversionEnds);
}

void CloseBatchStatus() {
    SendToDialog(closeNow);
    AwaitBatchStatusEnd();
}

void AwaitBatchStatusEnd() {
    if (batchStatusThread)
        WaitAnsweringMessages(batchStatusThread.get());
    batchStatusThread.reset();
}
