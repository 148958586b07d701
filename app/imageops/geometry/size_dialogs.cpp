// Resize, which scales the picture, and Attach Size, which adds margins around it.
#include <climits>

#include "app/imageops/geometry/geometry_commands.h"
#include "app/imageops/geometry/reshape.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/resources/dialogs/geometry.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/messages.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// The most that a spinner goes up to. Resize takes it for an empty edit.
constexpr int sizeLimit = 32767;

// What Resize has been asked for, set to the present size as the dialog opens and changed with
// each edit. sizeLimit marks an empty edit here, so OK never accepts it as a length.
int resizeWidth, resizeHeight;

// Kept from one opening to the next.
bool centerImage = false;

// What Attach Size has been asked for.
struct {
    Size canvas;
    Point place;
} attached;

Size EditedSize() {
    return EditedPicture().Extent();
}

// True when the value will do; otherwise the user is sent back to its edit.
bool Require(bool valid, HWND dialog, int edit, UINT complaint) {
    if (!valid) {
        ShowNumberedError(complaint);
        FocusControl(dialog, edit);
    }
    return valid;
}

// Resize.

LRESULT MsgResizeInit(HWND dialog, UINT, WPARAM, LPARAM) {
    resizeWidth = EditedSize().width;
    resizeHeight = EditedSize().height;
    SetUpSpinner(dialog, IDC_RESIZE_WIDTH_SPIN, IDC_RESIZE_WIDTH, {1, sizeLimit}, resizeWidth);
    SetUpSpinner(dialog, IDC_RESIZE_HEIGHT_SPIN, IDC_RESIZE_HEIGHT, {1, sizeLimit}, resizeHeight);
    return TRUE;
}

// Follows the typing, so 0 is let through while a number is unfinished and only OK turns it down.
// A refused entry falls back to the last length, and an empty edit is kept as sizeLimit.
LRESULT CmdResizeEdit(HWND dialog, WORD command, WORD notification, HWND) {
    int& length = command == IDC_RESIZE_WIDTH ? resizeWidth : resizeHeight;
    const NumberRule rule{
        .range = {0, sizeLimit}, .whenEmpty = sizeLimit, .whenRefused = length, .clear = length == sizeLimit};
    length = TypedNumber(dialog, command, notification, rule).value_or(length);
    return 0;
}

LRESULT CmdResizeOk(HWND dialog, WORD, WORD, HWND) {
    constexpr Range lengths{1, sizeLimit - 1};
    // A size that differs in neither direction is turned down as well, with the complaint going to
    // the width edit.
    const bool changed = Size{resizeWidth, resizeHeight} != EditedSize();
    // The && stops at the first edit that fails, so the user gets one message at a time.
    if (Require(changed && lengths.Contains(resizeWidth), dialog, IDC_RESIZE_WIDTH, MSG_TYPE_NEW_WIDTH) &&
        Require(lengths.Contains(resizeHeight), dialog, IDC_RESIZE_HEIGHT, MSG_TYPE_NEW_HEIGHT))
        EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdResize[] = {
    {{IDC_RESIZE_HEIGHT, IDC_RESIZE_WIDTH}, CmdResizeEdit},
    {IDOK, CmdResizeOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::Resize>},
};
constexpr CMDI cmdiResize{rgcmdResize};

constexpr MSD rgmsdResize[] = {
    {WM_INITDIALOG, MsgResizeInit},
    {WM_COMMAND, MsgCommand<cmdiResize>},
};
constexpr MSDI msdiResize{rgmsdResize};

// Tells the user when the paging file has clearly no room for the new size.
bool HasMemoryToResize(HWND owner, Size from, Size to) {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    // Twice the new area less the old one: from 100 x 100 to 200 x 200 that is 80000 - 10000 =
    // 70000. Widening to 64 bits before multiplying keeps large sizes from overflowing.
    const int64_t needed = 2 * int64_t{to.width} * to.height - int64_t{from.width} * from.height;
    // The need is negative when the picture shrinks enough. std::cmp_greater_equal still compares
    // it rightly with the unsigned figure, where a plain >= would turn it into a huge number.
    // Without a figure from the system, resizing goes ahead.
    if (!GlobalMemoryStatusEx(&status) || std::cmp_greater_equal(status.ullAvailPageFile, needed))
        return true;
    ShowError(owner, Format("Available memory = %d  ---->  Needed memory = %d\n"
                            "Not enough memory for resizing a image\n"
                            "Try to close some programs or images to get more free memory",
                            static_cast<int>(status.ullAvailPageFile), static_cast<int>(needed)));
    return false;
}

void Resize(HWND owner, Size size) {
    const WaitCursor wait(owner);
    // A floating selection takes the new size in place of the image's layers, and no undo step is
    // recorded here for it.
    if (floatActive()) {
        ResizeSelection(size);
    } else if (ResizeImageLayers(size)) {
        RecordUndo(UndoOp::Resize);
        ShowNewLayout();
    } else {
        ShowError(owner, "Not enough Free memory\nRemove some of the images and then try again");
    }
}

// Attach Size.

void EnableMargins(HWND dialog) {
    EnableControls(dialog, {IDC_ATTACH_LEFT, IDC_ATTACH_LEFT_SPIN, IDC_ATTACH_TOP, IDC_ATTACH_TOP_SPIN}, !centerImage);
}

LRESULT MsgAttachInit(HWND dialog, UINT, WPARAM, LPARAM) {
    const auto [width, height] = EditedSize();
    SetUpSpinner(dialog, IDC_ATTACH_LEFT_SPIN, IDC_ATTACH_LEFT, {0, sizeLimit}, 0);
    SetUpSpinner(dialog, IDC_ATTACH_TOP_SPIN, IDC_ATTACH_TOP, {0, sizeLimit}, 0);
    // A picture longer than sizeLimit still fits its own spinner: at 40000 wide the range is 0 to
    // 40000.
    SetUpSpinner(dialog, IDC_ATTACH_WIDTH_SPIN, IDC_ATTACH_WIDTH, {0, std::max(width, sizeLimit)}, width);
    SetUpSpinner(dialog, IDC_ATTACH_HEIGHT_SPIN, IDC_ATTACH_HEIGHT, {0, std::max(height, sizeLimit)}, height);
    SetChecked(dialog, IDC_ATTACH_CENTER, centerImage);
    EnableMargins(dialog);
    return TRUE;
}

LRESULT CmdCenterImage(HWND dialog, WORD command, WORD, HWND) {
    centerImage = IsChecked(dialog, command);
    EnableMargins(dialog);
    return 0;
}

// Along one axis: the canvas's length, and where the picture starts on it.
struct Margins {
    int length, start;
};

// Nothing when an edit holds no length.
std::optional<Margins> TypedMargins(HWND dialog, int lengthEdit, int startEdit, int pictureLength) {
    const int length = EditNumber(dialog, lengthEdit).value_or(-1);
    // When centring, the start edit is not read, so whatever is left in it cannot hold up OK.
    const int start = centerImage ? 0 : EditNumber(dialog, startEdit).value_or(-1);
    if (length < 0 || start < 0)
        return std::nullopt;
    // Centred, the typed length is the whole canvas: 300 around a picture of 200 starts it at 50,
    // and 100 starts it at -50. Otherwise the start is added on: a start of 10 and a length of 200
    // make a canvas of 210.
    if (centerImage)
        return Margins{length, (length - pictureLength) / 2};
    // No buffer is as long as the largest number, so a sum beyond it is refused just the same.
    return Margins{start + std::min(length, INT_MAX - start), start};
}

// The edits are read here, not followed as in Resize. Nothing is stored until both directions hold
// usable lengths, so `attached` is written whole.
LRESULT CmdAttachOk(HWND dialog, WORD, WORD, HWND) {
    const std::optional<Margins> across = TypedMargins(dialog, IDC_ATTACH_WIDTH, IDC_ATTACH_LEFT, EditedSize().width);
    const std::optional<Margins> down = TypedMargins(dialog, IDC_ATTACH_HEIGHT, IDC_ATTACH_TOP, EditedSize().height);
    if (across && down && Require(across->length > 0, dialog, IDC_ATTACH_WIDTH, MSG_TYPE_NEW_WIDTH) &&
        Require(down->length > 0, dialog, IDC_ATTACH_HEIGHT, MSG_TYPE_NEW_HEIGHT)) {
        attached = {{across->length, down->length}, {across->start, down->start}};
        EndDialog(dialog, IDOK);
    }
    return 0;
}

constexpr CMD rgcmdAttach[] = {
    {IDC_ATTACH_CENTER, CmdCenterImage},
    {IDOK, CmdAttachOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::AttachSize>},
};
constexpr CMDI cmdiAttach{rgcmdAttach};

constexpr MSD rgmsdAttach[] = {
    {WM_INITDIALOG, MsgAttachInit},
    {WM_COMMAND, MsgCommand<cmdiAttach>},
};
constexpr MSDI msdiAttach{rgmsdAttach};

void AttachSize(Size canvas, Point place) {
    // Goes on when at least one direction grows: a picture of 200 x 200 accepts 300 x 100, but 200
    // x 150 leaves it alone.
    if (canvas.width <= EditedSize().width && canvas.height <= EditedSize().height)
        return;
    if (floatActive())
        return ExpandSelectionCanvas(canvas, place);
    if (!ExpandImageCanvas(canvas, place))
        return ReportOutOfMemory();
    RecordUndo(UndoOp::CanvasSize);
    ShowNewLayout();
}

}  // namespace

LRESULT CmdResize(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    const bool accepted = RunDialog<msdiResize>("IDD_RSZ", owner) == IDOK;
    CloseHelp();
    // The variables outlive the dialog. After Cancel the memory check is skipped, and its message
    // with it.
    if (const Size size{resizeWidth, resizeHeight}; accepted && HasMemoryToResize(owner, EditedSize(), size))
        Resize(owner, size);
    return 0;
}

LRESULT CmdAttachSize(HWND owner, WORD, WORD, HWND) {
    if (HasImage() && RunDialog<msdiAttach>("IDD_ATTACH_SIZE", owner) == IDOK)
        AttachSize(attached.canvas, attached.place);
    return 0;
}
