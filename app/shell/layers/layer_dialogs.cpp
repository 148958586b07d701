/*
 * Runs the two dialogs that ask for the colour of a new layer and the look of a new mask. Both
 * share one set of colour handlers, which are templates over a ColorChoice that names the controls
 * and the colour they work on. A choice is written to that shared colour at once and the sample is
 * redrawn. The mask dialog adds a check box that decides between an inverted and a coloured mask,
 * and its state is carried over to the next opening.
 */
#include "app/shell/layers/layer_dialogs.h"

#include "app/resources/dialogs/layers.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/layers.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"

namespace {

constexpr const char* colorNames[] = {"Black", "White", "Red", "Green", "Blue", "Yellow", "Magenta", "Cyan"};
// In the order of colorNames, as a list index is used for both.
constexpr COLORREF namedColors[] = {RGB(0, 0, 0),   RGB(255, 255, 255), RGB(255, 0, 0),   RGB(0, 255, 0),
                                    RGB(0, 0, 255), RGB(255, 255, 0),   RGB(255, 0, 255), RGB(0, 255, 255)};

// The list, the button and the sample that both dialogs have.
struct ColorChoice {
    // Refers to newLayerColor or maskDialogColor itself, so handlers change the shared value
    // without a copy at OK.
    COLORREF& color;
    int listId, customId, sampleId;
};

constexpr ColorChoice layerChoice{newLayerColor, IDC_NEWLAYER_COLORS, IDC_NEWLAYER_CUSTOM, IDC_NEWLAYER_SAMPLE};
constexpr ColorChoice maskChoice{maskDialogColor, IDC_NEWMASK_COLORS, IDC_NEWMASK_CUSTOM, IDC_NEWMASK_SAMPLE};

// Kept between openings: true for an inverted mask, false for a coloured one.
bool maskShowChoice = true;

void ListColors(HWND dialog, const ColorChoice& choice) {
    const auto named = std::ranges::find(namedColors, choice.color);
    // Blue is found at index 4 and selected. A custom colour is not in the table, so the list
    // shows entry 0, Black, while the sample still shows the true colour.
    FillCombo(dialog, choice.listId, colorNames, named == std::end(namedColors) ? 0 : named - namedColors);
}

// The choice is a template argument, so each dialog gets a plain function that fits its constexpr
// command table.
template <const ColorChoice& choice>
LRESULT CmdChooseColor(HWND dialog, WORD id, WORD notification, HWND) {
    if (id == choice.customId)
        choice.color = ChooseColorKeep(dialog, choice.color);
    else if (const std::optional<int> index = ConfirmedSelection(dialog, id, notification))
        choice.color = namedColors[*index];
    // The sample is owner-drawn: invalidating it brings WM_DRAWITEM, which MsgDrawSample answers
    // with the new colour.
    InvalidateRect(GetDlgItem(dialog, choice.sampleId), nullptr, FALSE);
    return 0;
}

template <const ColorChoice& choice>
LRESULT MsgDrawSample(HWND dialog, UINT, WPARAM, LPARAM) {
    PaintColorSwatch(GetDlgItem(dialog, choice.sampleId), choice.color);
    return TRUE;
}

LRESULT MsgNewLayerInit(HWND dialog, UINT, WPARAM, LPARAM) {
    ListColors(dialog, layerChoice);
    return TRUE;
}

constexpr CMD rgcmdNewLayer[] = {
    {IDC_NEWLAYER_COLORS, CmdChooseColor<layerChoice>},
    {IDC_NEWLAYER_CUSTOM, CmdChooseColor<layerChoice>},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::NewLayer>},
};
constexpr CMDI cmdiNewLayer{rgcmdNewLayer};

constexpr MSD rgmsdNewLayer[] = {
    {WM_INITDIALOG, MsgNewLayerInit},
    {WM_DRAWITEM, MsgDrawSample<layerChoice>},
    {WM_COMMAND, MsgCommand<cmdiNewLayer>},
};
constexpr MSDI msdiNewLayer{rgmsdNewLayer};

// A colour matters only to a coloured mask, so the list and the button are off while the box is
// checked.
void EnableMaskColor(HWND dialog) {
    EnableControls(dialog, {IDC_NEWMASK_COLORS, IDC_NEWMASK_CUSTOM}, !maskShowChoice);
}

LRESULT MsgNewMaskInit(HWND dialog, UINT, WPARAM, LPARAM) {
    const bool upperLayer = ActiveSlot().activeLayer > 0;
    // Above the main layer the box starts out checked. On the main layer it keeps the last choice.
    maskShowChoice |= upperLayer;
    SetControlText(dialog, IDC_NEWMASK_INVERTED,
                   upperLayer ? "Mask - Transparent(Backg. image)." : "Mask - Inverted colors");
    SetChecked(dialog, IDC_NEWMASK_INVERTED, maskShowChoice);
    ListColors(dialog, maskChoice);
    // Comes after maskShowChoice is settled, which decides whether the controls are enabled.
    EnableMaskColor(dialog);
    return TRUE;
}

LRESULT CmdInverted(HWND dialog, WORD id, WORD, HWND) {
    maskShowChoice = IsChecked(dialog, id);
    EnableMaskColor(dialog);
    return 0;
}

constexpr CMD rgcmdNewMask[] = {
    {IDC_NEWMASK_COLORS, CmdChooseColor<maskChoice>},
    {IDC_NEWMASK_CUSTOM, CmdChooseColor<maskChoice>},
    {IDC_NEWMASK_INVERTED, CmdInverted},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::NewMask>},
};
constexpr CMDI cmdiNewMask{rgcmdNewMask};

constexpr MSD rgmsdNewMask[] = {
    {WM_INITDIALOG, MsgNewMaskInit},
    {WM_DRAWITEM, MsgDrawSample<maskChoice>},
    {WM_COMMAND, MsgCommand<cmdiNewMask>},
};
constexpr MSDI msdiNewMask{rgmsdNewMask};

}  // namespace

bool AskForLayerColor(HWND owner) {
    return RunDialog<msdiNewLayer>("IDD_NEWLAYER", owner) == IDOK;
}

std::optional<MaskMode> AskForMaskLook(HWND owner) {
    if (RunDialog<msdiNewMask>("IDD_NEWMASK", owner) != IDOK)
        return std::nullopt;
    // The check box alone decides the mode; the colour is left in maskDialogColor.
    return maskShowChoice ? MaskMode::Inverted : MaskMode::Colored;
}
