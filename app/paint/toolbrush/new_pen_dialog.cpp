// The dialog that makes a blank pen or paper texture.
#include "app/paint/toolbrush/pen_commands.h"
#include "app/paint/toolbrush/pen_files.h"
#include "app/resources/dialogs/pens.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/messages.h"
#include "common/win/controls.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// In the order of DataKind, because the selected row is cast to it.
constexpr const char* kindNames[] = {"Pen Data (NAME.pdt)", "AirBrush Data (NAME.adt)"};
constexpr Range sideRange{0, maxTextureSide};
constexpr size_t longestName = 256;

// These outlive the dialog because CmdNewPenData reads them after its window has closed.
int newDataWidth, newDataHeight;
std::string newDataName;

// Must run after each change of dataKind, which alone decides whether the height can be edited.
void EnableHeight(HWND dialog) {
    EnableControls(dialog, {IDC_NEWDATA_HEIGHT, IDC_NEWDATA_HEIGHT_SPIN}, dataKind == DataKind::Airbrush);
}

// Returns false every time, so a failed check can show its message, move the focus to the entry at
// issue and report failure in one statement.
bool Refuse(HWND dialog, int id, const std::string& text) {
    ShowError(dialog, text, frameClassName.c_str());
    FocusControl(dialog, id);
    return false;
}

// Stops at the first bad entry, so one message is shown at a time. The input range goes by the
// texture limit and lets zero through, hence the tests here for zero and for the smaller limit of
// a pen's width.
bool CheckEntries(HWND dialog) {
    if (newDataWidth == 0 || (dataKind == DataKind::Pen && newDataWidth > maxPenSide))
        return Refuse(dialog, IDC_NEWDATA_WIDTH, LoadText(IDS_NO_WIDTH));
    if (newDataHeight == 0)
        return Refuse(dialog, IDC_NEWDATA_HEIGHT, LoadText(IDS_NO_HEIGHT));
    // The name becomes part of a path in DataPath, so it has to be a plain file name and not a
    // path of its own.
    if (newDataName.size() > longestName || !IsPlainFileName(newDataName))
        return Refuse(dialog, IDC_NEWDATA_NAME, "Name is to short or to long.\n(1-256 charachters)");
    return true;
}

LRESULT MsgNewDataInit(HWND dialog, UINT, WPARAM, LPARAM) {
    // Both sides start at the pen limit, which is valid for either kind, and are set before the
    // spinners take them as their first values.
    newDataWidth = newDataHeight = maxPenSide;
    SetUpSpinner(dialog, IDC_NEWDATA_WIDTH_SPIN, IDC_NEWDATA_WIDTH, sideRange, newDataWidth);
    SetUpSpinner(dialog, IDC_NEWDATA_HEIGHT_SPIN, IDC_NEWDATA_HEIGHT, sideRange, newDataHeight);
    SetControlText(dialog, IDC_NEWDATA_NAME, "UnData");
    FillCombo(dialog, IDC_NEWDATA_KIND, kindNames, static_cast<int>(dataKind));
    EnableHeight(dialog);
    return TRUE;
}

LRESULT CmdSide(HWND dialog, WORD id, WORD notification, HWND) {
    // Both edits share this handler, and the id picks the variable that receives the number.
    TakeTypedNumber(dialog, id, notification, sideRange, id == IDC_NEWDATA_WIDTH ? newDataWidth : newDataHeight);
    return 0;
}

LRESULT CmdKind(HWND dialog, WORD id, WORD notification, HWND) {
    const std::optional<int> index = ConfirmedSelection(dialog, id, notification);
    if (!index)
        return 0;
    // Set first, because EnableHeight and the width limit below go by the new kind.
    dataKind = static_cast<DataKind>(*index);
    EnableHeight(dialog);
    if (dataKind == DataKind::Pen)
        newDataWidth = std::min(newDataWidth, maxPenSide);
    // The height follows the width whichever kind is picked: a texture of 60 by 30 becomes 60 by
    // 60 when the kind is confirmed again. The edits are then rewritten to agree with the
    // variables.
    newDataHeight = newDataWidth;
    SetEditNumber(dialog, IDC_NEWDATA_WIDTH, newDataWidth);
    SetEditNumber(dialog, IDC_NEWDATA_HEIGHT, newDataHeight);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // The sides were taken over as they were typed, but the name is read only now. A failed check
    // leaves the dialog open with the entries in place.
    newDataName = ControlText(dialog, IDC_NEWDATA_NAME);
    if (CheckEntries(dialog))
        EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdNewData[] = {
    {{IDC_NEWDATA_HEIGHT, IDC_NEWDATA_WIDTH}, CmdSide},
    {IDC_NEWDATA_KIND, CmdKind},
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::NewPenData>},
};
constexpr CMDI cmdiNewData{rgcmdNewData};

constexpr MSD rgmsdNewData[] = {
    {WM_INITDIALOG, MsgNewDataInit},
    {WM_COMMAND, MsgCommand<cmdiNewData>},
};
constexpr MSDI msdiNewData{rgmsdNewData};

}  // namespace

LRESULT CmdNewPenData(HWND owner, WORD, WORD, HWND) {
    // IDOK comes only after CheckEntries has passed, so neither side is zero here. The last
    // argument is false because no file was read.
    if (RunDialog<msdiNewData>("IDD_NEW_DATA", owner) == IDOK)
        CreatePenImage(BlankStencil({newDataWidth, newDataHeight}), dataKind, DataPath(dataKind, newDataName), false);
    return 0;
}
