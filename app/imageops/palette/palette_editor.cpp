// The dialog that edits the colour table of a palette image. It works on a copy, which only OK writes back.
#include "app/imageops/palette/gradient.h"
#include "app/imageops/palette/palette_commands.h"
#include "app/paint/selection/floating.h"
#include "app/resources/dialogs/palette.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/colors/color_grid.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/painting.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

// In pixels, whatever the dialog's font: the swatches' control in the dialog, and its two parts.
constexpr Rect swatchArea{8, 9, 163, 195};
// The two parts are placed relative to the swatches' control, not to the dialog. The grid starts
// at 135, one pixel below the current swatch.
constexpr Rect currentSwatch{0, 0, swatchArea.width, 134};
constexpr ColorGrid entryGrid{{0, currentSwatch.height + 1}, 5, 6, 27};

constexpr Range byteRange{0, 255};

// In the order of the scroll bars, the value texts and the edits.
constexpr BYTE RGBQUAD::*channels[] = {&RGBQUAD::rgbRed, &RGBQUAD::rgbGreen, &RGBQUAD::rgbBlue};
constexpr int channelCount = std::ssize(channels);

// Room for the largest table. Only as many entries as the image's table has are loaded and written
// back; `paletteCurrent` is the entry being edited.
std::array<RGBQUAD, 256> paletteWork;
int paletteCurrent;

struct GradientEnd {
    int checkBox, indexEdit;  // the edits of the channels follow that of the index
    uint8_t index = 0;
    RGBQUAD color{};
    bool linked = false;  // it can be typed in, and follows the scroll bars

    // One reference for reading and writing alike. With indexEdit at n, n is the index and n + 2
    // is channels[1], green; an id outside n to n + 3 would reach past the channels.
    uint8_t& ValueOf(int edit) { return edit == indexEdit ? index : color.*channels[edit - indexEdit - 1]; }
};

// Kept from one opening to the next.
GradientEnd gradientEnds[] = {{IDC_PALETTE_FROM_LINKED, IDC_PALETTE_FROM_INDEX},
                              {IDC_PALETTE_TO_LINKED, IDC_PALETTE_TO_INDEX}};

std::span<RGBQUAD> EditedColors() {
    return std::span(paletteWork).first(ActiveSlot().Colors().size());
}

// Draws straight into the control, both when Windows asks for it and after each change to the
// current entry.
void DrawPaletteSwatches(HWND dialog) {
    const WindowDC dc(GetDlgItem(dialog, IDC_PALETTE_SWATCHES));
    // The palette has to be selected before anything is drawn, as the colours below are given
    // relative to it.
    const SelectedPalette palette(dc, ScreenPalette(), true);
    // One pixel is left free on each side for the outline.
    FillArea(dc, currentSwatch.Grown(-1), PaletteRelative(ToColorRef(paletteWork[paletteCurrent])));
    OutlineArea(dc, currentSwatch, sysColors.darkShadow);
    DrawColorCells(dc, entryGrid, EditedColors());
}

// A scroll bar's value text is as far from the first text as the bar is from the first bar.
void ShowBar(HWND dialog, int bar, int highest, int position) {
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_POS, .nMax = highest, .nPos = position};
    SetScrollInfo(GetDlgItem(dialog, bar), SB_CTL, &info, TRUE);
    SetEditNumber(dialog, IDC_PALETTE_RED_TEXT + bar - IDC_PALETTE_RED, position);
}

// Brings bars, texts and swatches in line with the working copy. Handlers that change an entry or
// choose another call this afterwards.
void ShowCurrentEntry(HWND dialog) {
    ShowBar(dialog, IDC_PALETTE_INDEX, ActiveSlot().HighestIndex(), paletteCurrent);
    for (int channel = 0; channel < channelCount; ++channel)
        ShowBar(dialog, IDC_PALETTE_RED + channel, byteRange.high, paletteWork[paletteCurrent].*channels[channel]);
    DrawPaletteSwatches(dialog);
}

void ShowGradientEnds(HWND dialog) {
    for (GradientEnd& end : gradientEnds) {
        SetChecked(dialog, end.checkBox, end.linked);
        for (int edit = end.indexEdit; edit <= end.indexEdit + channelCount; ++edit) {
            SetEditNumber(dialog, edit, end.ValueOf(edit));
            // An end that is not linked still shows its values, but they cannot be typed over.
            EnableControls(dialog, {edit}, end.linked);
        }
    }
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    CenterWindowOverOwner(dialog, GetWindow(dialog, GW_OWNER));
    PlaceWindow(GetDlgItem(dialog, IDC_PALETTE_SWATCHES), swatchArea);
    std::ranges::copy(ActiveSlot().Colors(), paletteWork.begin());
    // The copy is filled first, because showing the current entry reads its colour from there.
    paletteCurrent = ActiveSlot().slotColorIndex[paletteRole];
    ShowCurrentEntry(dialog);
    ShowGradientEnds(dialog);
    return TRUE;
}

// Nothing while the thumb is being dragged.
std::optional<int> RequestedPosition(HWND bar, WPARAM request) {
    constexpr int page = 10;
    // The result may lie outside the bar, such as -1 for a step left from 0. The callers bring it
    // into range.
    const int position = GetScrollPos(bar, SB_CTL);
    switch (LOWORD(request)) {
    case SB_LINELEFT: return position - 1;
    case SB_LINERIGHT: return position + 1;
    case SB_PAGELEFT: return position - page;
    case SB_PAGERIGHT: return position + page;
    case SB_THUMBPOSITION: return HIWORD(request);
    default: return std::nullopt;
    }
}

// Clamped to the table: a page to the right from 250 asks for 260 and gets 255 at 8 bits. Linked
// ends take over both the index and the whole colour of the new entry.
void ChooseEntry(int index) {
    paletteCurrent = std::clamp<int>(index, 0, ActiveSlot().HighestIndex());
    for (GradientEnd& end : gradientEnds) {
        if (end.linked) {
            end.index = static_cast<uint8_t>(paletteCurrent);
            end.color = paletteWork[paletteCurrent];
        }
    }
}

// Linked ends take over this channel alone, even if another index has been typed into them since.
void SetChannel(BYTE RGBQUAD::*channel, uint8_t value) {
    paletteWork[paletteCurrent].*channel = value;
    for (GradientEnd& end : gradientEnds)
        if (end.linked)
            end.color.*channel = value;
}

LRESULT MsgHScroll(HWND dialog, UINT, WPARAM wparam, LPARAM lparam) {
    const auto bar = reinterpret_cast<HWND>(lparam);
    // A null handle means the dialog's own scroll bar and not a control, so there is nothing to
    // look up.
    const std::optional<int> position = bar ? RequestedPosition(bar, wparam) : std::nullopt;
    if (!position)
        return 0;
    if (const int id = GetDlgCtrlID(bar); id == IDC_PALETTE_INDEX)
        ChooseEntry(*position);
    else
        SetChannel(channels[id - IDC_PALETTE_RED], ClampToByte(*position));
    ShowCurrentEntry(dialog);
    ShowGradientEnds(dialog);
    return 0;
}

LRESULT MsgDrawItem(HWND dialog, UINT, WPARAM, LPARAM) {
    DrawPaletteSwatches(dialog);
    return TRUE;
}

LRESULT CmdGradientEdit(HWND dialog, WORD command, WORD notification, HWND) {
    constexpr NumberRule rule{.range = byteRange, .whenEmpty = 0, .whenRefused = byteRange.high, .beep = true};
    // The comparison gives 0 or 1 and so picks the end, which needs all ids of the first end to be
    // below those of the second. The rule keeps the number within a byte, so the cast loses
    // nothing.
    if (const std::optional<int> value = TypedNumber(dialog, command, notification, rule))
        gradientEnds[command >= IDC_PALETTE_TO_INDEX].ValueOf(command) = static_cast<uint8_t>(*value);
    return 0;
}

LRESULT CmdLink(HWND dialog, WORD command, WORD, HWND) {
    gradientEnds[command - IDC_PALETTE_FROM_LINKED].linked = IsChecked(dialog, command);
    ShowGradientEnds(dialog);
    return 0;
}

LRESULT CmdCreateGradient(HWND dialog, WORD, WORD, HWND) {
    const auto& [from, to] = gradientEnds;
    // The entry at the upper index is not part of the run: from 10 to 14 fills the four entries 10
    // to 13. With the indexes equal or the wrong way round the length is 0 and nothing changes.
    // The run cannot leave the 256 entries of the copy.
    const int length = std::max(to.index - from.index, 0);
    CreatePaletteGradient(std::span(paletteWork).subspan(from.index, length), ToBgr(from.color), ToBgr(to.color));
    ShowCurrentEntry(dialog);
    return 0;
}

LRESULT CmdRestoreEntry(HWND dialog, WORD, WORD, HWND) {
    // The image's own table is untouched until OK, so it still holds the colour to go back to.
    paletteWork[paletteCurrent] = ActiveSlot().Colors()[paletteCurrent];
    ShowCurrentEntry(dialog);
    return 0;
}

// Resets the colours but not the chosen entry or the gradient's ends.
LRESULT CmdRestoreAll(HWND dialog, WORD, WORD, HWND) {
    std::ranges::copy(ActiveSlot().Colors(), paletteWork.begin());
    ShowCurrentEntry(dialog);
    return 0;
}

constexpr CMD rgcmdPalette[] = {
    {{IDC_PALETTE_FROM_INDEX, IDC_PALETTE_TO_BLUE}, CmdGradientEdit},
    {{IDC_PALETTE_FROM_LINKED, IDC_PALETTE_TO_LINKED}, CmdLink},
    {IDC_PALETTE_CREATE, CmdCreateGradient},
    {IDC_PALETTE_PREVIEW, CmdRestoreEntry},
    {IDC_PALETTE_UNDO, CmdRestoreAll},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::CustomPalette>},
};
constexpr CMDI cmdiPalette{rgcmdPalette};

constexpr MSD rgmsdPalette[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiPalette>},
    {WM_HSCROLL, MsgHScroll},
    {WM_DRAWITEM, MsgDrawItem},
};
constexpr MSDI msdiPalette{rgmsdPalette};

}  // namespace

LRESULT CmdCustomPalette(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    if (ActiveSlot().IsTrueColor()) {
        ShowMessage(owner, "Work only for 1, 4 and 8 bits per pixel image", "Warning", MB_ICONWARNING);
    } else if (RunDialog<msdiPalette>("PalDlg", owner) == IDOK) {
        DropSelection(DropMode::Keep);
        // Only OK gets here. Entries of the copy beyond the image's table, which a gradient may
        // have filled, are left out.
        std::ranges::copy(EditedColors(), ActiveSlot().Colors().begin());
        // Every entry was there to edit, and now counts.
        ActiveSlot().MainLayer().layerHeader().biClrUsed = static_cast<DWORD>(ActiveSlot().Colors().size());
        // Comes last, when the colours and their count are both in place.
        RecordNewColorTable();
    }
    return 0;
}
