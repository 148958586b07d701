#include "app/shell/files/batch.h"

#include <optional>
#include <ranges>

#include "app/resources/dialogs/files.h"
#include "app/resources/strings.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/batch_status.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/image_dialogs.h"
#include "app/shell/files/open.h"
#include "common/win/controls.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "libs/uikit/uikit.h"

namespace {

int batchFormatIndex;  // the format id minus 1
std::string batchFolder;

// From the first file until the batch has ended and its log has been closed, whichever comes last.
std::optional<OtherWindowsWait> batchWait;
HWND batchLog = nullptr;  // until then
HWND batchStartedFrom = nullptr;
bool converting = false;

// The windows beneath go before the log, so that the one that had the keyboard can take it back as the log goes. The
// system activates the log's owner, the frame, as the log goes: the window that the batch was started from takes the
// activation back, before the window manager's offer of the keyboard is answered.
void EndBatch() {
    batchLog = nullptr;
    batchWait.reset();
    CloseBatchStatus();
    if (IsWindow(batchStartedFrom) && IsWindowVisible(batchStartedFrom) && IsWindowEnabled(batchStartedFrom) &&
        GetActiveWindow())
        SetActiveWindow(batchStartedFrom);
}

void ShowTargets(HWND panel) {
    SetControlText(panel, IDC_BATCH_FOLDER, "C:\\");
    const std::vector<std::string> descriptions = FilterDescriptions(IDS_IMAGE_FILTER);
    for (int index = 0; const std::string& text : descriptions | std::views::take(std::size(formatExtension)))
        AddComboItem(panel, IDC_BATCH_FORMAT, text, index++);
    SelectComboItem(panel, IDC_BATCH_FORMAT, 0);
}

void BrowseForFolder(HWND panel) {
    // A cancelled choice leaves the destination as it was.
    if (const char* folder = GetZelDir(GetParent(panel)); folder && *folder)
        SetControlText(panel, IDC_BATCH_FOLDER, folder);
}

void KeepTargets(HWND panel) {
    batchFolder = ControlText(panel, IDC_BATCH_FOLDER);
    batchFormatIndex = ComboSelection(panel, IDC_BATCH_FORMAT).value_or(0);
}

UINT_PTR CALLBACK BatchOpenHookProc(HWND panel, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG)
        ShowTargets(panel);
    else if (message == WM_COMMAND && LOWORD(wparam) == IDC_BATCH_BROWSE)
        BrowseForFolder(panel);
    else if (message == WM_DESTROY)
        KeepTargets(panel);
    return 0;
}

ChosenFiles ChooseSources(HWND owner) {
    FileDialog dialog = ImageOpenDialog(owner);
    dialog.flags |= OFN_ALLOWMULTISELECT;
    dialog.hook = BatchOpenHookProc;
    dialog.templateName = MAKEINTRESOURCE(IDD_BATCH);
    return ChooseFilesToOpen(dialog);
}

bool ConvertFile(int number, const std::string& source) {
    LogBatchLine(Format("%d, Opening = %s", number, source.c_str()));
    const LoadedImage image = ReadAndComplain(source, ChosenFormat(source));
    LogBatchLine(image.dib ? "Opening: OK" : "Opening: Error");
    if (!image.dib)
        return false;

    const auto format = static_cast<FormatId>(batchFormatIndex + 1);
    const std::string target = JoinPath(batchFolder, WithExtension(FileNameOf(source), ExtensionFor(format)));
    LogBatchLine(Format("%d, Writing = %s", number, target.c_str()));
    const bool written = WriteImageFile(target, format, image.dib, image.depth, image.gifTransparent).written;
    LogBatchLine(written ? "Writing: OK" : "Writing: Error!!!");
    if (written)
        NoteFileReplaced(target);
    return written;
}

}  // namespace

void RunBatchConversion(HWND owner) {
    batchStartedFrom = GetActiveWindow();
    if (!OpenBatchStatus())
        return ReportOutOfMemory();
    const ChosenFiles sources = ChooseSources(owner);
    if (!sources)
        return CloseBatchStatus();

    RestoreBatchStatus();
    // The user may have closed the log already, under the file dialog.
    batchLog = BatchStatusWindow();
    // The log is the one window that stays in use: the user may read it, and close it at any time.
    batchWait.emplace(batchLog, OtherWindowsWait::InUse{});
    int converted = 0;
    {
        const BusyGuard busy(converting);
        for (int number = 1; const std::string& source : sources.paths | std::views::reverse)
            converted += ConvertFile(number++, source);
    }
    LogBatchLine(Format("\r\nTotal files converted: %d", converted));
    EndBatchStatusConversion();
    // A log that has gone meanwhile has told the frame so by a message that may still wait in the queue, behind the
    // window manager's offer of the keyboard to a window beneath.
    if (!BatchStatusWindow())
        EndBatch();
}

LRESULT CmdBatchLogClosed(HWND, WORD, WORD, HWND log) {
    // It may come while a file of the batch waits for an answer, and the batch goes on; or after the batch has ended
    // without its log.
    if (log && log == batchLog && !converting)
        EndBatch();
    return 0;
}
