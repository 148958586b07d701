// The grid's lines, distances and colour.

#include "app/resources/dialogs/options.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/painting.h"
#include "app/shell/options/option_dialogs.h"
#include "app/shell/view/view_options.h"
#include "common/dispatch/dispatch.h"
#include "common/pixels/nearest_color.h"
#include "common/win/controls.h"

namespace {

struct GridField {
    int spinner;
    int& value;
    Range range;
    int tiedEdit;  // the one for the other direction
};

GridField FieldOf(int edit) {
    GridSettings& grid = gridSettings;
    const auto [width, height] = screenSize;
    switch (edit) {
    case IDC_GRID_SPACING_X: return {IDC_GRID_SPACING_X_SPIN, grid.gridSpacingX, {1, width}, IDC_GRID_SPACING_Y};
    case IDC_GRID_SPACING_Y: return {IDC_GRID_SPACING_Y_SPIN, grid.gridSpacingY, {1, height}, IDC_GRID_SPACING_X};
    case IDC_GRID_START_X: return {IDC_GRID_START_X_SPIN, grid.gridStartX, {0, width}, IDC_GRID_START_Y};
    default: return {IDC_GRID_START_Y_SPIN, grid.gridStartY, {0, height}, IDC_GRID_START_X};
    }
}

COLORREF PlainGridColor() {
    return ToColorRef(ToBgr(gridSettings.gridColor));
}

void ShowTie(HWND dialog) {
    SetChecked(dialog, IDC_GRID_TIE, gridSettings.gridTie);
    EnableControls(dialog, {IDC_GRID_SPACING_Y, IDC_GRID_SPACING_Y_SPIN, IDC_GRID_START_Y, IDC_GRID_START_Y_SPIN},
                   !gridSettings.gridTie);
}

LRESULT MsgGridInit(HWND dialog, UINT, WPARAM, LPARAM) {
    const int radio = IDC_GRID_BOTH + static_cast<int>(gridSettings.gridMode);
    SetChecked(dialog, radio, true);
    for (int edit = IDC_GRID_SPACING_X; edit <= IDC_GRID_START_Y; ++edit) {
        const GridField field = FieldOf(edit);
        SetUpSpinner(dialog, field.spinner, edit, field.range, field.value);
    }
    ShowTie(dialog);
    FocusControl(dialog, radio);
    return FALSE;
}

LRESULT MsgGridDrawSwatch(HWND dialog, UINT, WPARAM, LPARAM) {
    ImageColor color{PlainGridColor()};
    if (HasImage())
        color.index = NearestIndex(ActiveSlot().Colors(), ToBgr(color.rgb));
    PaintColorSwatch(GetDlgItem(dialog, IDC_GRID_SWATCH), ShownColor(color));
    return TRUE;
}

LRESULT CmdGridNumber(HWND dialog, WORD edit, WORD notification, HWND) {
    const GridField field = FieldOf(edit);
    const std::string text = ControlText(dialog, edit);
    const std::optional<int> typed = TypedNumber(
        dialog, edit, notification, {.range = field.range, .whenEmpty = field.range.high, .whenRefused = field.value});
    if (!typed)
        return 0;

    if (const bool refused = text != ControlText(dialog, edit); refused) {
        // The highest value is what an empty edit stands for.
        if (field.value == field.range.high)
            SetControlText(dialog, edit, "");
        return 0;
    }
    field.value = *typed;
    if (gridSettings.gridTie) {
        FieldOf(field.tiedEdit).value = *typed;
        SetEditNumber(dialog, field.tiedEdit, *typed);
    }
    return 0;
}

LRESULT CmdGridTie(HWND dialog, WORD, WORD, HWND) {
    gridSettings.gridTie = IsChecked(dialog, IDC_GRID_TIE);
    ShowTie(dialog);
    return 0;
}

// Without an image there is no colour map to choose from.
COLORREF ChooseGridColor(HWND dialog) {
    if (!HasImage())
        return ChooseColorKeep(dialog, PlainGridColor());
    ShowColorMapDialog(dialog, ColorMapMode::ReservedOnly);
    return ActiveSlot().IsTrueColor() ? reservedRgb : PaletteRelative(ShownColor({.index = reservedIndex}));
}

LRESULT CmdGridColor(HWND dialog, WORD, WORD, HWND) {
    gridSettings.gridColor = ChooseGridColor(dialog);
    InvalidateRect(GetDlgItem(dialog, IDC_GRID_SWATCH), nullptr, FALSE);
    return 0;
}

LRESULT CmdGridDone(HWND dialog, WORD command, WORD, HWND) {
    if (const std::optional<int> radio = CheckedRadio(dialog, IDC_GRID_BOTH, IDC_GRID_VERTICAL);
        radio && command == IDOK)
        gridSettings.gridMode = static_cast<GridMode>(*radio - IDC_GRID_BOTH);
    CloseHelp();
    EndDialog(dialog, command);
    return 0;
}

constexpr CMD rgcmdGrid[] = {
    {{IDC_GRID_SPACING_X, IDC_GRID_START_Y}, CmdGridNumber},
    {IDC_GRID_TIE, CmdGridTie},
    {IDC_GRID_GET_COLOR, CmdGridColor},
    {{IDOK, IDCANCEL}, CmdGridDone},
    {IDHELP, CmdShowHelp<HelpTopic::GridOptions>},
};
constexpr CMDI cmdiGrid{rgcmdGrid};

constexpr MSD rgmsdGrid[] = {
    {WM_INITDIALOG, MsgGridInit},
    {WM_COMMAND, MsgCommand<cmdiGrid>},
    {WM_DRAWITEM, MsgGridDrawSwatch},
};
constexpr MSDI msdiGrid{rgmsdGrid};

}  // namespace

LRESULT CmdGridOptions(HWND owner, WORD, WORD, HWND) {
    RunDialog<msdiGrid>("IDD_GRID", owner);
    // All images have the same grid, and what was typed holds after Cancel too.
    for (int slot = 0; slot < slotCount; ++slot)
        RepaintImage(slot);
    return 0;
}
