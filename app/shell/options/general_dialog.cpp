// The general options: zooming, undo and the screen capture's delay.

#include "app/resources/dialogs/options.h"
#include "app/shell/document/undo.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/help.h"
#include "app/shell/options/option_dialogs.h"
#include "app/shell/view/view_options.h"
#include "common/dispatch/dispatch.h"

namespace {

enum PageNumber { globalPage, undoPage, capturePage };

constexpr const char* tabTitles[] = {"Global", "Undo", "Screen Capture"};

// A delay that is typed may be shorter than those of the spinner.
constexpr Range delaySpinRange{100, captureDelayRange.high};
constexpr NumberRule delayRule{captureDelayRange, delaySpinRange.low, delaySpinRange.high};
constexpr NumberRule undoRule{.range = {1, maxUndoPages}, .whenEmpty = 1, .whenRefused = maxUndoPages};

int optionsTab = globalPage;

void ShowOptionsPage(HWND dialog, int page) {
    optionsTab = page;
    ShowControls(dialog, {IDC_OPTION_FIT_WINDOW, IDC_OPTION_BEEP}, page == globalPage);
    ShowControls(dialog, {IDC_OPTION_NUMBER, IDC_OPTION_NUMBER_SPIN}, page != globalPage);
    ShowControls(dialog, {IDC_OPTION_UNDO_TEXT}, page == undoPage);
    ShowControls(dialog, {IDC_OPTION_CAPTURE_TEXT}, page == capturePage);
    if (page == undoPage)
        SetUpSpinner(dialog, IDC_OPTION_NUMBER_SPIN, IDC_OPTION_NUMBER, undoRule.range, undoPages);
    if (page == capturePage)
        SetUpSpinner(dialog, IDC_OPTION_NUMBER_SPIN, IDC_OPTION_NUMBER, delaySpinRange, captureDelay);
}

LRESULT MsgOptionsInit(HWND dialog, UINT, WPARAM, LPARAM) {
    SetChecked(dialog, IDC_OPTION_FIT_WINDOW, fitWindowToZoom);
    SetChecked(dialog, IDC_OPTION_BEEP, beepBeforeLastUndo);
    FillTabs(dialog, IDC_OPTION_TABS, tabTitles, optionsTab);
    ShowOptionsPage(dialog, optionsTab);
    return TRUE;
}

LRESULT MsgOptionsNotify(HWND dialog, UINT, WPARAM, LPARAM notification) {
    if (const std::optional<int> page = ChosenTab(notification))
        ShowOptionsPage(dialog, *page);
    return 0;
}

LRESULT CmdNumber(HWND dialog, WORD edit, WORD notification, HWND) {
    if (optionsTab == undoPage)
        undoPages = TypedNumber(dialog, edit, notification, undoRule).value_or(undoPages);
    if (optionsTab == capturePage)
        captureDelay = TypedNumber(dialog, edit, notification, delayRule).value_or(captureDelay);
    return 0;
}

LRESULT CmdOptionsOk(HWND dialog, WORD, WORD, HWND) {
    fitWindowToZoom = IsChecked(dialog, IDC_OPTION_FIT_WINDOW);
    beepBeforeLastUndo = IsChecked(dialog, IDC_OPTION_BEEP);
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdOptions[] = {
    {IDC_OPTION_NUMBER, CmdNumber},
    {IDOK, CmdOptionsOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::GeneralOptions>},
};
constexpr CMDI cmdiOptions{rgcmdOptions};

constexpr MSD rgmsdOptions[] = {
    {WM_INITDIALOG, MsgOptionsInit},
    {WM_NOTIFY, MsgOptionsNotify},
    {WM_COMMAND, MsgCommand<cmdiOptions>},
};
constexpr MSDI msdiOptions{rgmsdOptions};

}  // namespace

LRESULT CmdGeneralOptions(HWND owner, WORD, WORD, HWND) {
    RunDialog<msdiOptions>("IDD_OPTION", owner);
    return 0;
}
