// File > New: a blank image of a chosen size, depth and palette.
#include "app/paint/selection/floating.h"
#include "app/resources/dialogs/files.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/notify.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/palette_files.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/messages.h"
#include "common/pixels/nearest_color.h"
#include "common/win/controls.h"
#include "common/win/header_block.h"
#include "common/win/window.h"

namespace {

// Zero is within the range of the fields, and CmdOk is what refuses it.
constexpr Range sideRange{0, 330000};
// The depth buttons have the id IDC_NEW_DEPTH plus their depth, so 8 bits is IDC_NEW_DEPTH + 8.
// The grey button's offset serves as a mark and must be turned into 8 before it is used as a
// depth.
constexpr int grayChoice = IDC_NEW_DEPTH_GRAY - IDC_NEW_DEPTH;

int newImageWidth = 400, newImageHeight = 200;
int newImageBpp = 8;  // a depth, or grayChoice
// Empty means the halftone colours. A path chosen in the dialog is stored at once and so outlasts
// Cancel, whereas the depth is stored on OK.
std::string newImagePalette;

bool LoadColors(Dib& dib, const std::string& path, PaletteKind kind) {
    // No depth comes back from a file that cannot be used.
    constexpr WORD noDepth = 0;
    return LoadPalette(path.c_str(), HeaderBlock(dib.header), dib.bits.data(), kind, noDepth, statusProgress.begin,
                       statusProgress.step, statusProgress.end) != noDepth;
}

// The order of the cases matters: grey and 1-bit images ignore a chosen palette, and a palette
// that fails to load gives way to the halftone colours. The image is blank, so one pixel stands
// for the rest in the last test: with depth 4 and pixels of 200, which is beyond 15, they are
// refilled with the index nearest to black among the first 16.
void FillNewColorTable(Dib& dib, int depth) {
    if (newImageBpp == grayChoice)
        LoadColors(dib, "", PaletteKind::GrayRamp);
    else if (depth == 1)
        dib.header.colors[1] = ToQuad(Gray(255));
    else if (newImagePalette.empty() || !LoadColors(dib, newImagePalette, paletteKind))
        FillColorTable(HeaderBlock(dib.header), halftonePalette.get(), ColorCount(depth));

    // Loading a palette makes the pixels its darkest colour, which may lie beyond what the depth can index.
    if (dib.bits.data()[0] >= ColorCount(depth))
        FillBytes(dib.Pixels(), NearestIndex(std::span(dib.header.colors, ColorCount(depth)), Gray(0)));
}

// An open image also needs its display buffer and its first undo step. Untouched pages cost no time.
bool HasRoomToOpen(const Picture& picture) {
    // `display` stays allocated while the second picture is tried, which shows that there is room
    // for both together; both are freed on return.
    const Dib display = Dib::Like(picture.dib.header, picture.Extent());
    return display && Picture::Like(picture.dib.header, picture.Extent());
}

bool CreateNewImage() {
    DropSelection(DropMode::Keep);
    if (!FindFreeImageSlot())
        return false;
    const int depth = newImageBpp == grayChoice ? 8 : newImageBpp;
    // Depths 1 and 4 still take a byte per pixel, so the true depth is handed to AdoptImage
    // separately.
    Picture picture = Picture::From(Dib::Allocate(newImageWidth, newImageHeight, std::max(depth, 8)));
    // Tested before NextUntitledPath is called, so running out of memory uses up no untitled name.
    if (!picture || !HasRoomToOpen(picture)) {
        ErrorBoxById(IDS_NO_MEMORY);
        return false;
    }
    FillNewColorTable(picture.dib, depth);
    return AdoptImage(
        {.picture = std::move(picture), .depth = depth, .path = NextUntitledPath(), .keepsColorTable = true});
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    CenterWindowOverOwner(dialog, GetParent(dialog));
    SetUpSpinner(dialog, IDC_NEW_WIDTH_SPIN, IDC_NEW_WIDTH, sideRange, newImageWidth);
    SetUpSpinner(dialog, IDC_NEW_HEIGHT_SPIN, IDC_NEW_HEIGHT, sideRange, newImageHeight);
    SetControlText(dialog, IDC_NEW_PALETTE, newImagePalette);
    SetChecked(dialog, IDC_NEW_DEPTH + newImageBpp, true);
    return TRUE;
}

LRESULT CmdSide(HWND dialog, WORD id, WORD notification, HWND) {
    // Any id but the width's counts as the height, so the command table must send just these two
    // fields here.
    TakeTypedNumber(dialog, id, notification, sideRange, id == IDC_NEW_WIDTH ? newImageWidth : newImageHeight);
    return 0;
}

LRESULT SelectNewImagePalette(HWND dialog, WORD, WORD, HWND) {
    // Cancel yields no path, and the earlier choice stays.
    newImagePalette = ChoosePaletteToOpen(dialog).value_or(newImagePalette);
    SetControlText(dialog, IDC_NEW_PALETTE, newImagePalette);
    return 0;
}

LRESULT CmdClearPalette(HWND dialog, WORD, WORD, HWND) {
    newImagePalette.clear();
    SetControlText(dialog, IDC_NEW_PALETTE, newImagePalette);
    return 0;
}

LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    // The buttons are searched from the 1-bit id to the 24-bit one. The dialog closes in the last
    // branch alone; the others move the focus to what is missing.
    const std::optional<int> radio = CheckedRadio(dialog, IDC_NEW_DEPTH_1, IDC_NEW_DEPTH_24);
    if (newImageWidth == 0) {
        ErrorBoxById(IDS_NO_WIDTH);
        FocusControl(dialog, IDC_NEW_WIDTH);
    } else if (newImageHeight == 0) {
        ErrorBoxById(IDS_NO_HEIGHT);
        FocusControl(dialog, IDC_NEW_HEIGHT);
    } else if (!radio) {
        FocusControl(dialog, IDC_NEW_DEPTH_4);
    } else {
        // Undoes the addition by which MsgInitDialog picks the button to check.
        newImageBpp = *radio - IDC_NEW_DEPTH;
        EndDialog(dialog, IDOK);
    }
    return 0;
}

constexpr CMD rgcmdNewImage[] = {
    {IDC_NEW_WIDTH, CmdSide},
    {IDC_NEW_HEIGHT, CmdSide},
    {IDC_NEW_SELECT_PALETTE, SelectNewImagePalette},
    {IDC_NEW_CLEAR_PALETTE, CmdClearPalette},
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::NewImage>},
};
// Goes to MsgCommand as a template argument, so it has to be a compile-time constant.
constexpr CMDI cmdiNewImage{rgcmdNewImage};

constexpr MSD rgmsdNewImage[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiNewImage>},
};
constexpr MSDI msdiNewImage{rgmsdNewImage};

}  // namespace

LRESULT CmdNewImage(HWND owner, WORD, WORD, HWND) {
    // Held from before the dialog opens until the image is adopted, so code that runs from the
    // dialog's message loop finds slotSetupBusy set.
    const BusyGuard busy(slotSetupBusy);
    if (RunDialog<msdiNewImage>("NewBit", owner) == IDOK)
        CreateNewImage();
    return 0;
}
