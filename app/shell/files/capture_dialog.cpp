/*
 * Lets the user choose what to capture: every listed window, a sequence of targets, or the one
 * selected in the combo box. The handlers work with positions in captureWindows, which ListTargets
 * fills anew each time the dialog opens. These variables outlive the dialog, so AskWhatToCapture
 * can turn the positions into window handles after it has closed.
 */
#include "app/shell/files/capture_dialog.h"

#include "app/resources/dialogs/files.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/help.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr Range delayRange{0, 30000};
constexpr int shortestDelay = 100;
constexpr size_t longestSequence = 100;

// Kept from one opening of the dialog to the next, unlike the sequence.
bool captureAll;
std::vector<HWND> captureWindows;  // for each position in the list of targets; the first, null, is the whole screen
int captureTarget;
std::vector<int> captureSequence;  // positions, in the order in which they were added

// Unlike a message, GetWindowText does not wait for a program that hangs.
std::string TitleOf(HWND window) {
    char title[256];
    // Longer titles are cut to 255 characters; a window without a title gives 0.
    return GetWindowText(window, title, sizeof title) > 0 ? title : "Non-Title Window";
}

void ListTargets(HWND dialog) {
    captureWindows = {nullptr};
    AddComboItem(dialog, IDC_CAPTURE_TARGET, ">>FULL SCREEN<<<", 0);
    // Goes down the window order from the frame, then up from it. The step comes before the body,
    // so the frame itself is not listed.
    for (UINT direction : {GW_HWNDNEXT, GW_HWNDPREV})
        for (HWND window = frameWindow; (window = GetWindow(window, direction));) {
            // One without size has nothing to capture.
            if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) == frameWindow || WindowRect(window).Empty())
                continue;
            // The null entry already holds position 0, so the first window found becomes number 1
            // in the text, the combo box and the vector alike.
            const int number = static_cast<int>(captureWindows.size());
            AddComboItem(dialog, IDC_CAPTURE_TARGET, Format("%d. %s", number, TitleOf(window).c_str()), number);
            captureWindows.push_back(window);
        }
    SelectComboItem(dialog, IDC_CAPTURE_TARGET, 0);
}

void ShowCaptureAll(HWND dialog) {
    SetChecked(dialog, IDC_CAPTURE_ALL, captureAll);
    EnableControls(dialog, {IDC_CAPTURE_SEQUENCE, IDC_CAPTURE_DELAY, IDC_CAPTURE_ADD, IDC_CAPTURE_REMOVE}, !captureAll);
}

int SelectedTarget(HWND dialog) {
    // Without a selection this falls back to the whole screen.
    return ComboSelection(dialog, IDC_CAPTURE_TARGET).value_or(0);
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    // Old positions would point into the previous list of windows.
    captureSequence.clear();
    SetEditNumber(dialog, IDC_CAPTURE_DELAY, captureDelay);
    ShowCaptureAll(dialog);
    ListTargets(dialog);
    return TRUE;
}

LRESULT CmdCaptureAll(HWND dialog, WORD, WORD, HWND) {
    captureAll = !captureAll;
    ShowCaptureAll(dialog);
    return 0;
}

LRESULT CmdAdd(HWND dialog, WORD, WORD, HWND) {
    if (captureSequence.size() == longestSequence)
        return 0;
    const int target = SelectedTarget(dialog);
    const std::string text = ComboItemText(dialog, IDC_CAPTURE_TARGET, target);
    const HWND list = GetDlgItem(dialog, IDC_CAPTURE_SEQUENCE);
    // The list box tells where the line went, and that line keeps the target's position for
    // CmdRemove to look up. The same target may be added more than once.
    const LRESULT line = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessage(list, LB_SETITEMDATA, line, target);
    captureSequence.push_back(target);
    // Disabled, the edit is still read by CmdOk, and its delay still applies to a whole screen in
    // the sequence.
    EnableControls(dialog, {IDC_CAPTURE_DELAY}, false);
    return 0;
}

LRESULT CmdRemove(HWND dialog, WORD, WORD, HWND) {
    const HWND list = GetDlgItem(dialog, IDC_CAPTURE_SEQUENCE);
    const LRESULT line = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR)
        return 0;
    captureSequence.erase(std::ranges::find(captureSequence, SendMessage(list, LB_GETITEMDATA, line, 0)));
    SendMessage(list, LB_DELETESTRING, line, 0);
    EnableControls(dialog, {IDC_CAPTURE_DELAY}, true);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // The delay must be valid whichever way of choosing is in use; otherwise the dialog stays
    // open.
    const std::optional<int> delay = EditNumber(dialog, IDC_CAPTURE_DELAY);
    if (!delay || !delayRange.Contains(*delay)) {
        ShowError(dialog, "You must type a value in range from 0 to 30000");
        // The value cannot be put right in an edit that "Add" has disabled.
        EnableControls(dialog, {IDC_CAPTURE_DELAY}, true);
        FocusControl(dialog, IDC_CAPTURE_DELAY);
        return 0;
    }
    // Small values are accepted but raised: 40 becomes 100, while 250 stays.
    captureDelay = std::max(*delay, shortestDelay);
    // Read now, because the combo box is gone when AskWhatToCapture needs it.
    captureTarget = SelectedTarget(dialog);
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdCapture[] = {
    {IDC_CAPTURE_ALL, CmdCaptureAll}, {IDC_CAPTURE_ADD, CmdAdd},
    {IDC_CAPTURE_REMOVE, CmdRemove},  {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},         {IDHELP, CmdShowHelp<HelpTopic::ScreenCapture>},
};
constexpr CMDI cmdiCapture{rgcmdCapture};

constexpr MSD rgmsdCapture[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiCapture>},
};
constexpr MSDI msdiCapture{rgmsdCapture};

}  // namespace

std::optional<CapturePlan> AskWhatToCapture(HWND owner) {
    if (RunDialog<msdiCapture>("IDD_CAPTURE", owner) != IDOK)
        return std::nullopt;
    // This choice overrides any sequence. The first entry is skipped, so the whole screen is not
    // captured along with the windows.
    if (captureAll)
        return CapturePlan{std::vector(captureWindows.begin() + 1, captureWindows.end())};
    // Only this plan is marked single, which makes the capture wait for the delay with a window
    // too, and report an error if nothing was captured.
    if (captureSequence.empty())
        return CapturePlan{.targets = {captureWindows[captureTarget]}, .single = true};
    CapturePlan plan;
    for (int position : captureSequence)
        plan.targets.push_back(captureWindows[position]);
    return plan;
}
