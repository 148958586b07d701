// The dialog that chooses which pens and paper textures the ToolBrush window offers.
#include "app/paint/toolbrush/pen_commands.h"
#include "app/paint/toolbrush/pen_files.h"
#include "app/paint/toolbrush/tabs.h"
#include "app/resources/dialogs/pens.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

// The combo's row number is cast to DataKind and back, so these names must stay in the order of
// its enumerators.
constexpr const char* kindNames[] = {"Pen Data", "AirBrush Data"};

void AddName(HWND list, const std::string& name) {
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

// Replaces the rows instead of adding to them, and leaves out names that IsCatalogName turns down.
// On an empty list the final selection fails harmlessly, and CmdAdd and CmdRemove then get LB_ERR.
void ListNames(HWND list, const std::vector<std::string>& names) {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : names)
        if (IsCatalogName(name))
            AddName(list, name);
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

// Gives the rows in list order, so an index into the result is also a list box line. CmdAdd relies
// on that.
std::vector<std::string> NamesIn(HWND list) {
    std::vector<std::string> names(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (size_t line = 0; line < names.size(); ++line) {
        // LB_GETTEXTLEN may report more than the text needs, so it only sizes the buffer. The
        // second resize cuts the string to the length LB_GETTEXT really copied.
        names[line].resize(SendMessage(list, LB_GETTEXTLEN, line, 0));
        names[line].resize(SendMessage(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(names[line].data())));
    }
    return names;
}

// Additions and removals live only in the used list until CmdOk writes them, so this refill drops
// any that are still pending.
void FillLists(HWND dialog) {
    ListNames(GetDlgItem(dialog, IDC_USEDDATA_USED), ReadCatalog(dataKind));
    ListNames(GetDlgItem(dialog, IDC_USEDDATA_AVAILABLE),
              FilesIn(DataFolder(dataKind), WithExtension("*", DataExtension(dataKind))));
}

LRESULT MsgUsedDataInit(HWND dialog, UINT, WPARAM, LPARAM) {
    FillCombo(dialog, IDC_USEDDATA_KIND, kindNames, static_cast<int>(dataKind));
    FillLists(dialog);
    return TRUE;
}

LRESULT CmdAdd(HWND dialog, WORD, WORD, HWND) {
    const HWND available = GetDlgItem(dialog, IDC_USEDDATA_AVAILABLE), used = GetDlgItem(dialog, IDC_USEDDATA_USED);
    const LRESULT line = SendMessage(available, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR)
        return 0;
    const std::string name = NamesIn(available)[line];
    // Windows file names ignore case, so "Chalk.pdt" is not added beside "chalk.pdt".
    if (std::ranges::none_of(NamesIn(used), [&](const std::string& other) { return EqualIgnoringCase(name, other); }))
        AddName(used, name);
    return 0;
}

LRESULT CmdRemove(HWND dialog, WORD, WORD, HWND) {
    const HWND used = GetDlgItem(dialog, IDC_USEDDATA_USED);
    if (const LRESULT line = SendMessage(used, LB_GETCURSEL, 0, 0); line != LB_ERR)
        SendMessage(used, LB_DELETESTRING, line, 0);
    return 0;
}

LRESULT CmdKind(HWND dialog, WORD id, WORD notification, HWND) {
    if (const std::optional<int> index = ConfirmedSelection(dialog, id, notification)) {
        // This changes the shared dataKind at once, so the choice outlasts the dialog even when it
        // is cancelled. It must come before FillLists, which reads it.
        dataKind = static_cast<DataKind>(*index);
        FillLists(dialog);
    }
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // When the catalog can't be written the dialog stays open and the used list keeps its rows.
    // The reload below comes after the write and covers just the kind that was written.
    if (!WriteCatalog(dataKind, NamesIn(GetDlgItem(dialog, IDC_USEDDATA_USED))))
        return 0;
    if (dataKind == DataKind::Pen)
        LoadPenCatalog();
    else
        LoadAirBrushCatalog();
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdUsedData[] = {
    {IDC_USEDDATA_ADD, CmdAdd},   {IDC_USEDDATA_REMOVE, CmdRemove},
    {IDC_USEDDATA_KIND, CmdKind}, {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},     {IDHELP, CmdShowHelp<HelpTopic::UsedPenData>},
};
constexpr CMDI cmdiUsedData{rgcmdUsedData};

constexpr MSD rgmsdUsedData[] = {
    {WM_INITDIALOG, MsgUsedDataInit},
    {WM_COMMAND, MsgCommand<cmdiUsedData>},
};
constexpr MSDI msdiUsedData{rgmsdUsedData};

}  // namespace

LRESULT CmdUsedPenData(HWND owner, WORD, WORD, HWND) {
    RunDialog<msdiUsedData>("IDD_OPTION_DATA", owner);
    return 0;
}
