// Compare Images: mixes two image files into a new image or a third file.
#include "app/imageops/color/channels.h"
#include "app/imageops/color/color_commands.h"
#include "app/imageops/preview/picture_pane.h"
#include "app/resources/dialogs/compare.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_files.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/painting.h"
#include "common/dispatch/dispatch.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

// Kept from one opening to the next.
std::string compareFirstPath, compareSecondPath, compareOutputPath;
bool compareNewWindow = true;
// Applies to the channels of the second picture; the first keeps its own order.
ChannelOrder compareOrder = ChannelOrder::Rgb;
// The share of the second picture. At 0 the result equals the first.
int comparePercent = 0;

// There is a result only while both inputs are loaded.
struct {
    Dib first, second, result;
    std::string savedTo;  // the file that this result has been written to, which it may replace again
} images;

// Also runs without a result, and then fills the area with the dark brush.
void PaintResult(HWND dialog) {
    const HWND picture = GetDlgItem(dialog, IDC_COMPARE_PICTURE);
    if (images.result)
        return PaintZoomedPicture(picture, images.result, picturePreviewZoom);
    FillArea(WindowDC(picture), ClientRect(picture), darkBrush.get());
}

// Mixes afresh from the two inputs each time, so earlier percentages and orders leave no trace in
// the result.
void BlendCompareImages(HWND dialog) {
    if (images.result)
        MixReordered(images.first.Pixels(), images.second.Pixels(), comparePercent, compareOrder,
                     images.result.Pixels());
    PaintResult(dialog);
}

void Complain(HWND dialog, int edit, const char* text) {
    ShowError(dialog, text);
    FocusControl(dialog, edit);
}

// The path is stored even when it is too short, so the variable matches the edit after either
// outcome.
bool ReadPath(HWND dialog, int edit, std::string& path, const char* complaint) {
    path = ControlText(dialog, edit);
    if (path.size() < shortestFileName)
        Complain(dialog, edit, complaint);
    return path.size() >= shortestFileName;
}

bool LoadInput(const std::string& path, Dib& input) {
    // Both inputs are brought to 24 bits, which MixReordered requires. A failed load leaves
    // `input` empty.
    input = LoadImageAs24(path, FormatFromExtension(path)).dib;
    return static_cast<bool>(input);
}

void LoadInputs(HWND dialog) {
    // Clearing everything first means that any early return below leaves no result, and that a
    // file saved from the old result is asked about again before it is replaced.
    images = {};
    if (!ReadPath(dialog, IDC_COMPARE_FIRST, compareFirstPath, "You must select First image for comparing") ||
        !ReadPath(dialog, IDC_COMPARE_SECOND, compareSecondPath, "You must select Second image for comparing") ||
        !LoadInput(compareFirstPath, images.first) || !LoadInput(compareSecondPath, images.second))
        return;
    // Gives the result the size of the first picture, as MixReordered expects. The mixing that
    // follows in CmdLoadInputs overwrites the copied pixels.
    images.result = images.first.Clone();
    if (!images.result)
        ReportOutOfMemory();
}

// True only once the file is written. A refused replacement returns without a complaint, while a
// name that is not of an image format, a missing result and a failed write all end in the error at
// the bottom.
bool SaveCompareResult(HWND dialog) {
    if (!ReadPath(dialog, IDC_COMPARE_OUTPUT, compareOutputPath,
                  "You must select a file to save a results or check\n"
                  "Create new window box to display changes into a new window"))
        return false;
    if (const FormatId format = FormatFromExtension(compareOutputPath); IsImageFormat(format) && images.result) {
        formatId = format;
        // Saving the same result to the same file again, as Save followed by OK does, asks no
        // second time.
        if (compareOutputPath != images.savedTo && !MayReplaceFile(dialog, compareOutputPath))
            return false;
        if (WriteImageFile(compareOutputPath, format, images.result, 24)) {
            images.savedTo = compareOutputPath;
            NoteFileReplaced(compareOutputPath);
            return true;
        }
    }
    Complain(dialog, IDC_COMPARE_OUTPUT, "Error was ocured while saving a image");
    return false;
}

void EnableOutput(HWND dialog) {
    EnableControls(dialog, {IDC_COMPARE_OUTPUT, IDC_COMPARE_BROWSE_OUTPUT, IDC_COMPARE_SAVE}, !compareNewWindow);
}

// Carries the trackbar's position into the variable, the number beside it and the picture, in that
// order, since the last two are made from the first.
void TakePercent(HWND dialog) {
    comparePercent = TrackbarPosition(dialog, IDC_COMPARE_PERCENT);
    SetEditNumber(dialog, IDC_COMPARE_PERCENT_TEXT, comparePercent);
    BlendCompareImages(dialog);
}

// No choice leaves both the path and the edit as they were.
void TakePath(HWND dialog, int edit, std::string& path, const std::optional<std::string>& chosen) {
    if (!chosen)
        return;
    path = *chosen;
    SetControlText(dialog, edit, path);
}

// Only fills in a path. The inputs are read when Load is pressed, and then from the edits, so a
// typed path counts as well.
LRESULT CmdBrowse(HWND dialog, WORD command, WORD, HWND) {
    if (command == IDC_COMPARE_BROWSE_FIRST)
        TakePath(dialog, IDC_COMPARE_FIRST, compareFirstPath, ChooseImageToOpen(dialog));
    else if (command == IDC_COMPARE_BROWSE_SECOND)
        TakePath(dialog, IDC_COMPARE_SECOND, compareSecondPath, ChooseImageToOpen(dialog));
    else
        TakePath(dialog, IDC_COMPARE_OUTPUT, compareOutputPath, ChooseImageToSave(dialog));
    return 0;
}

LRESULT CmdLoadInputs(HWND dialog, WORD, WORD, HWND) {
    LoadInputs(dialog);
    BlendCompareImages(dialog);
    return 0;
}

LRESULT CmdOrder(HWND dialog, WORD command, WORD, HWND) {
    // The buttons' ids must be consecutive and in the order of ChannelOrder; the first one gives
    // 0, which is Rgb.
    compareOrder = static_cast<ChannelOrder>(command - IDC_COMPARE_RGB);
    // Taken for its new mixing, which picks up the order just set.
    TakePercent(dialog);
    return 0;
}

LRESULT CmdZoom(HWND dialog, WORD command, WORD, HWND) {
    // The zoom affects the painting alone, so nothing has to be mixed again.
    StepZoom(picturePreviewZoom, command == IDC_COMPARE_ZOOM_IN);
    PaintResult(dialog);
    return 0;
}

LRESULT CmdNewWindow(HWND dialog, WORD command, WORD, HWND) {
    compareNewWindow = IsChecked(dialog, command);
    EnableOutput(dialog);
    return 0;
}

LRESULT CmdSaveNow(HWND dialog, WORD, WORD, HWND) {
    if (!compareNewWindow)
        SaveCompareResult(dialog);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // Without a result OK simply closes. Otherwise the dialog stays open until there is a slot for
    // the new image or, when saving to a file, until the save has succeeded, so a result is not
    // lost by pressing OK.
    if (!images.result || (compareNewWindow ? FindFreeImageSlot().has_value() : SaveCompareResult(dialog)))
        EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdCompare[] = {
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::CompareImages>},
    {{IDC_COMPARE_BROWSE_FIRST, IDC_COMPARE_BROWSE_SECOND}, CmdBrowse},
    {IDC_COMPARE_BROWSE_OUTPUT, CmdBrowse},
    {IDC_COMPARE_LOAD, CmdLoadInputs},
    {{IDC_COMPARE_RGB, IDC_COMPARE_BGR}, CmdOrder},
    {{IDC_COMPARE_ZOOM_OUT, IDC_COMPARE_ZOOM_IN}, CmdZoom},
    {IDC_COMPARE_NEW_WINDOW, CmdNewWindow},
    {IDC_COMPARE_SAVE, CmdSaveNow},
};
constexpr CMDI cmdiCompare{rgcmdCompare};

// Restores the choices of the last opening but loads nothing: CmdCompareImages has emptied
// `images`, so the picture stays dark until Load is pressed.
LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    SetControlText(dialog, IDC_COMPARE_FIRST, compareFirstPath);
    SetControlText(dialog, IDC_COMPARE_SECOND, compareSecondPath);
    SetControlText(dialog, IDC_COMPARE_OUTPUT, compareOutputPath);
    SetUpTrackbar(dialog, IDC_COMPARE_PERCENT, {1, 100}, comparePercent);
    SetEditNumber(dialog, IDC_COMPARE_PERCENT_TEXT, comparePercent);
    SetChecked(dialog, IDC_COMPARE_RGB + static_cast<int>(compareOrder), true);
    SetChecked(dialog, IDC_COMPARE_NEW_WINDOW, compareNewWindow);
    EnableOutput(dialog);
    return TRUE;
}

// Mixing goes through all the overlapping pixels, so it waits until FinishedTrack accepts the
// message.
LRESULT MsgHScroll(HWND dialog, UINT, WPARAM wparam, LPARAM lparam) {
    if (FinishedTrack(wparam, lparam))
        TakePercent(dialog);
    return 0;
}

LRESULT MsgDrawItem(HWND dialog, UINT, WPARAM, LPARAM) {
    PaintResult(dialog);
    return TRUE;
}

constexpr MSD rgmsdCompare[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiCompare>},
    {WM_HSCROLL, MsgHScroll},
    {WM_DRAWITEM, MsgDrawItem},
};
constexpr MSDI msdiCompare{rgmsdCompare};

}  // namespace

LRESULT CmdCompareImages(HWND owner, WORD, WORD, HWND) {
    const bool accepted = RunDialog<msdiCompare>("IDD_TRISIMAGE", owner) == IDOK;
    // Empties `images` after Cancel too. Both inputs are freed at the end of this statement, and
    // the next opening starts without bitmaps; only the result lives on.
    Dib result = std::exchange(images, {}).result;
    // The new image is made here, after the dialog has closed. CmdOk has merely checked that a
    // slot was free, so AdoptImage can still fail, and formatId then stays as it was.
    if (accepted && compareNewWindow && result &&
        AdoptImage({Picture::From(std::move(result)), 24, NextUntitledPath()}))
        formatId = FormatId::Bmp;
    return 0;
}
