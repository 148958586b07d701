// The filter editor: shows a filter's numbers, applies them, and saves them under a name.
#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/effects/filters.h"
#include "app/imageops/effects/name_dialog.h"
#include "app/imageops/preview/effect_target.h"
#include "app/resources/dialogs/filters.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"

namespace {

// A typed number above this is stored as 0, so 32000 is kept and 32001 becomes 0.
constexpr int largestNumber = 32000;

// Whether the layer holds a trial that Cancel has to take back.
bool filterApplied;

// Gives a reference into filterKernel, so that showing and editing share one mapping. The weights'
// ids have to be consecutive: the ninth edit is weights[8], the second number of the second row.
// An id outside the editor's range would index past the array.
int32_t& NumberOfEdit(int id) {
    switch (id) {
    case IDC_FILTER_DIVISOR: return filterKernel.divisor;
    case IDC_FILTER_BIAS: return filterKernel.bias;
    default: return filterKernel.weights[id - IDC_FILTER_FIRST_WEIGHT];
    }
}

void ListFilterFiles(HWND dialog) {
    SendDlgItemMessage(dialog, IDC_FILTER_LIST, CB_RESETCONTENT, 0, 0);
    for (LPARAM position = 0; const std::string& name : FilterNames())
        AddComboItem(dialog, IDC_FILTER_LIST, name, position++);
    SelectComboItem(dialog, IDC_FILTER_LIST, 0);
}

// With no selection, or when the file can't be read, the edits show what filterKernel already
// holds.
void ShowSelectedFilter(HWND dialog) {
    if (const std::optional<int> item = ComboSelection(dialog, IDC_FILTER_LIST))
        ReadFilterFile(ComboItemText(dialog, IDC_FILTER_LIST, *item));
    for (int id = IDC_FILTER_FIRST_WEIGHT; id <= IDC_FILTER_BIAS; ++id)
        SetEditNumber(dialog, id, NumberOfEdit(id));
}

// Every trial starts from the picture that the first one found.
void ApplyFilter() {
    // Only the first trial begins the effect. A later one that fails must not clear the flag,
    // because the layer still holds the earlier trial; hence the |=.
    if (filterApplied || BeginEffect(EffectScope::Layer))
        filterApplied |= Convolve7x7(filterKernel);
}

// Keeps filterKernel in step with the edits on every update, so applying and saving never read the
// controls. An edit without a valid number counts as 0.
LRESULT CmdNumber(HWND dialog, WORD command, WORD notification, HWND) {
    if (notification == EN_UPDATE) {
        const int number = EditNumber(dialog, command).value_or(0);
        NumberOfEdit(command) = number > largestNumber ? 0 : number;
    }
    return 0;
}

LRESULT CmdList(HWND dialog, WORD, WORD notification, HWND) {
    if (notification == CBN_SELENDOK)
        ShowSelectedFilter(dialog);
    return 0;
}

LRESULT CmdApply(HWND, WORD, WORD, HWND) {
    ApplyFilter();
    return 0;
}

LRESULT CmdSaveAs(HWND dialog, WORD, WORD, HWND) {
    std::optional<std::string> name = AskForName(dialog, ComboItemText(dialog, IDC_FILTER_LIST, 0));
    // An empty name gets a second chance.
    if (name && name->empty())
        name = AskForName(dialog, "");
    // Cancel and a second empty name both end here without saving. The list is then filled again
    // to include a new file.
    if (name && !name->empty()) {
        WriteFilterFile(dialog, *name);
        ListFilterFiles(dialog);
    }
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // A trial already on the layer is kept as it is; the filter runs here only when none has
    // succeeded. If this run fails too, the dialog stays open.
    if (!filterApplied)
        ApplyFilter();
    if (filterApplied) {
        CommitEffect(UndoOp::Filter);
        EndDialog(dialog, IDOK);
    }
    return 0;
}

LRESULT CmdCancel(HWND dialog, WORD, WORD, HWND) {
    if (filterApplied)
        CancelEffect();
    EndDialog(dialog, IDCANCEL);
    return 0;
}

constexpr CMD rgcmdFilter[] = {
    {IDOK, CmdOk},
    {IDCANCEL, CmdCancel},
    {IDHELP, CmdShowHelp<HelpTopic::UserFilters>},
    {{IDC_FILTER_FIRST_WEIGHT, IDC_FILTER_BIAS}, CmdNumber},
    {IDC_FILTER_LIST, CmdList},
    {IDC_FILTER_APPLY, CmdApply},
    {IDC_FILTER_SAVE_AS, CmdSaveAs},
};
constexpr CMDI cmdiFilter{rgcmdFilter};

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    // The flag outlives the dialog, so a value left from the last session would make Cancel take
    // back an effect that was never begun.
    filterApplied = false;
    ListFilterFiles(dialog);
    ShowSelectedFilter(dialog);
    return TRUE;
}

constexpr MSD rgmsdFilter[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiFilter>},
};
constexpr MSDI msdiFilter{rgmsdFilter};

}  // namespace

LRESULT CmdUserFilters(HWND owner, WORD, WORD, HWND) {
    // Convolve7x7 handles 24-bit pixels only.
    if (!ActiveSlot().IsTrueColor())
        return 0;
    RunDialog<msdiFilter>("IDD_MATRIX_EDIT", owner);
    CloseHelp();
    return 0;
}
