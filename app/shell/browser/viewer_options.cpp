// The size of the browser's thumbnails, and the order of its folders.

#include "app/resources/dialogs/browser.h"
#include "app/shell/browser/browser.h"
#include "app/shell/browser/folder_tree.h"
#include "app/shell/browser/viewer.h"
#include "app/shell/frame/messages.h"
#include "common/win/window.h"

namespace {

// Text that is not a number and a number out of range are treated alike: the user is told, and the
// focus returns to the field for another try.
std::optional<int> CheckedSide(HWND dialog, int edit, const char* complaint) {
    if (const std::optional<int> side = EditNumber(dialog, edit); side && thumbSideRange.Contains(*side))
        return side;
    ShowError(dialog, complaint);
    FocusControl(dialog, edit);
    return std::nullopt;
}

LRESULT MsgViewerOptionsInit(HWND dialog, UINT, WPARAM, LPARAM) {
    SetUpSpinner(dialog, IDC_THUMB_WIDTH_SPIN, IDC_THUMB_WIDTH, thumbSideRange, thumbSize.width);
    SetUpSpinner(dialog, IDC_THUMB_HEIGHT_SPIN, IDC_THUMB_HEIGHT, thumbSideRange, thumbSize.height);
    SetChecked(dialog, IDC_THUMB_SORT, sortFolders);
    // TRUE lets the dialog manager set the first focus.
    return TRUE;
}

// Both sides are checked before anything is stored, so a wrong height does not leave a new width
// behind. On an error the dialog stays open.
LRESULT CmdViewerOptionsOk(HWND dialog, WORD, WORD, HWND) {
    const std::optional<int> width = CheckedSide(dialog, IDC_THUMB_WIDTH, "This is a incorrect Width");
    if (!width)
        return 0;
    const std::optional<int> height = CheckedSide(dialog, IDC_THUMB_HEIGHT, "This is a incorrect Height");
    if (!height)
        return 0;
    thumbSize = {*width, *height};
    sortFolders = IsChecked(dialog, IDC_THUMB_SORT);
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdViewerOptions[] = {{IDOK, CmdViewerOptionsOk}, {IDCANCEL, CmdEndDialog}};
constexpr CMDI cmdiViewerOptions{rgcmdViewerOptions};

constexpr MSD rgmsdViewerOptions[] = {
    {WM_INITDIALOG, MsgViewerOptionsInit},
    {WM_COMMAND, MsgCommand<cmdiViewerOptions>},
};
constexpr MSDI msdiViewerOptions{rgmsdViewerOptions};

}  // namespace

// After OK the caller rebuilds the thumbnails at their new size. The folder order is read by
// FillFolderTree, so levels that are already open keep their order until they are expanded again.
bool AskViewerOptions() {
    return RunDialog<msdiViewerOptions>("IDD_VIEWER_OPTIONS", MessageOwner()) == IDOK;
}
