#include "app/imageops/color/color_commands.h"
#include "app/imageops/color/gray.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/dialogs/color_effects.h"

namespace {

// In the order of the radio buttons.
constexpr int grayStrengths[] = {2, 4, defaultGrayStrength, 16, 32};

int grayChoice = IDC_GRAY_DEFAULT;

void ApplyChoice(HWND dialog) {
    CheckRadioButton(dialog, IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2, grayChoice);
    ApplyGray(BeforePicture().dib, AfterPicture().dib, grayStrengths[grayChoice - IDC_GRAY_BRIGHT2]);
    ShowEffect(dialog);
}

LRESULT CmdStrength(HWND dialog, WORD command, WORD, HWND) {
    grayChoice = command;
    ApplyChoice(dialog);
    return 0;
}

constexpr CMD rgcmdGray[] = {{{IDC_GRAY_BRIGHT2, IDC_GRAY_DARK2}, CmdStrength}};

constexpr EffectDialog grayDialog{
    .resource = "GrayScaleBox",
    .scope = EffectScope::Layer,
    .undoOp = UndoOp::Gray,
    .help = HelpTopic::Gray,
    .setUp = ApplyChoice,
    .commands = rgcmdGray,
};

}  // namespace

bool GrayImageBox(HWND owner) {
    return RunEffectDialog(owner, grayDialog);
}

LRESULT CmdGrayImage(HWND owner, WORD, WORD, HWND) {
    GrayImageBox(owner);
    return 0;
}
