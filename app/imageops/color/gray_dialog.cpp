/*
 * Greys the active layer with one of five strengths, in one of two ways. GrayImageBox runs an
 * effect dialog that changes the picture itself, whereas ChooseGrayStrength only asks: it shows
 * each strength on the layer's colour table, puts the old table back and returns the number. Both
 * use the same dialog resource and share the last choice.
 */
#include "app/imageops/color/color_commands.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/dialogs/color_effects.h"
#include "app/shell/document/notify.h"
#include "common/pixels/gray.h"

namespace {

// In the order of the radio buttons.
constexpr int grayStrengths[] = {2, 4, defaultGrayStrength, 16, 32};

// The id of the chosen button, not an index. It is kept from one opening to the next, even after
// Cancel.
int grayChoice = IDC_GRAY_DEFAULT;

int ChosenStrength() {
    // Needs the ids of the five buttons to be consecutive, beginning with IDC_GRAY_BRIGHT2.
    return grayStrengths[grayChoice - IDC_GRAY_BRIGHT2];
}

void ApplyChoice(HWND dialog) {
    CheckRadioButton(dialog, IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2, grayChoice);
    ApplyGray(BeforePicture().dib, AfterPicture().dib, ChosenStrength());
    ShowEffect(dialog);
}

LRESULT CmdStrength(HWND dialog, WORD command, WORD, HWND) {
    grayChoice = command;
    ApplyChoice(dialog);
    return 0;
}

constexpr CMD rgcmdGray[] = {{{IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2}, CmdStrength}};

// ApplyChoice also serves as set-up, so the dialog opens with the last strength already previewed.
constexpr EffectDialog grayDialog{
    .resource = "GrayScaleBox",
    .scope = EffectScope::Layer,
    .undoOp = UndoOp::Gray,
    .help = HelpTopic::Gray,
    .setUp = ApplyChoice,
    .commands = rgcmdGray,
};

// As a mere question the dialog tries each strength on the colour table, and leaves the history alone.

LayerHeader headerBeforeTrial;

void ShowColorTable(const LayerHeader& header) {
    // The header has to be in place before the two calls that bring the change to the screen.
    ActiveLayer().layerHeader() = header;
    ShowEffectColors();
    RepaintImage(activeSlot);
}

LRESULT CmdTryStrength(HWND dialog, WORD command, WORD, HWND) {
    grayChoice = command;
    CheckRadioButton(dialog, IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2, grayChoice);
    // A bitmap with a header but no pixels, since only its colour table is wanted. Starting from
    // the saved header keeps one trial from greying the result of another.
    Dib table{headerBeforeTrial, {}};
    ApplyGray(table, table, ChosenStrength());
    ShowColorTable(table.header);
    return 0;
}

LRESULT MsgInitTrial(HWND dialog, UINT, WPARAM, LPARAM) {
    // Acts as a click on the remembered button, so its strength is checked and shown before the
    // user does anything.
    SendMessage(dialog, WM_COMMAND, grayChoice, 0);
    return TRUE;
}

constexpr CMD rgcmdGrayTrial[] = {
    {{IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2}, CmdTryStrength},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::Gray>},
};
constexpr CMDI cmdiGrayTrial{rgcmdGrayTrial};

constexpr MSD rgmsdGrayTrial[] = {
    {WM_INITDIALOG, MsgInitTrial},
    {WM_COMMAND, MsgCommand<cmdiGrayTrial>},
};
constexpr MSDI msdiGrayTrial{rgmsdGrayTrial};

}  // namespace

std::optional<int> ChooseGrayStrength(HWND owner) {
    // Must be saved before the dialog runs, because its first message already replaces the layer's
    // header.
    headerBeforeTrial = ActiveLayer().layerHeader();
    const bool accepted = RunDialog<msdiGrayTrial>(grayDialog.resource, owner) == IDOK;
    // Done after OK as well: the caller gets the strength and an image left as it was.
    ShowColorTable(headerBeforeTrial);
    return accepted ? std::optional(ChosenStrength()) : std::nullopt;
}

LRESULT GrayImageBox(HWND owner, WORD, WORD, HWND) {
    RunEffectDialog(owner, grayDialog);
    return 0;
}
