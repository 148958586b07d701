// The options of the colour-band effect.
#include "app/imageops/effects/animation.h"
#include "app/imageops/effects/effect_commands.h"
#include "app/resources/dialogs/borders.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"

namespace {

// Top of the spinner range, and also the value that an emptied increase field takes.
constexpr int highestIncrease = 255;

// The text tool chooses the transparent colour itself.
bool animFromText;

// `which` counts both in animColors and in the control ids from IDC_ANIM_FROM_TEXT on, so the two
// must keep the same order. A true-colour slot shows the three channels, any other the colour's
// index.
void ShowColor(HWND dialog, int which) {
    const ImageColor color = animColors[which];
    const Bgr rgb = ToBgr(color.rgb);
    SetControlText(dialog, IDC_ANIM_FROM_TEXT + which,
                   ActiveSlot().IsTrueColor() ? Format("Red=%d, Green=%d, Blue=%d", rgb.red, rgb.green, rgb.blue)
                                              : Format("%d", color.index));
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    // The enum value is added to the id of the first radio button, so the buttons must follow the
    // order of the enum. CmdOk subtracts the same ids to get back.
    SetChecked(dialog, IDC_ANIM_LEFT + static_cast<int>(animSide), true);
    SetChecked(dialog, IDC_ANIM_AREA_TRANSPARENT + static_cast<int>(animArea), true);
    EnableControls(dialog, {IDC_ANIM_TRANSPARENT, IDC_ANIM_AREA_ALL}, !animFromText);
    for (int which = 0; which < animationColorCount; ++which)
        ShowColor(dialog, which);
    for (int channel = 0; channel < std::ssize(animIncrease); ++channel) {
        const int edit = IDC_ANIM_RED + channel, spinner = IDC_ANIM_RED_SPIN + channel;
        SetUpSpinner(dialog, spinner, edit, {0, highestIncrease}, animIncrease[channel]);
        // Outside true colour the increases are still shown, but cannot be edited.
        EnableControls(dialog, {edit, spinner}, ActiveSlot().IsTrueColor());
    }
    return TRUE;
}

// The pick goes straight into animColors, without waiting for OK.
LRESULT CmdColor(HWND dialog, WORD command, WORD, HWND) {
    const int which = command - IDC_ANIM_FROM;
    ImageColor& color = animColors[which];
    const COLORREF before = color.rgb;
    ChooseImageColor(dialog, color);
    // reservedRgb follows only a real change, so a pick that ends on the same RGB value leaves it
    // as it was.
    if (color.rgb != before)
        reservedRgb = color.rgb;
    ShowColor(dialog, which);
    return 0;
}

LRESULT CmdIncreaseEdit(HWND dialog, WORD command, WORD notification, HWND) {
    uint8_t& increase = animIncrease[command - IDC_ANIM_RED];
    // The range goes one past highestIncrease, so 256 is let through here and left to ClampToByte.
    // A refused entry falls back to the present increase.
    const NumberRule rule{.range = {0, highestIncrease + 1},
                          .whenEmpty = highestIncrease,
                          .whenRefused = increase,
                          .clear = increase == 0};
    increase = ClampToByte(TypedNumber(dialog, command, notification, rule).value_or(increase));
    return 0;
}

// Side and area are taken over only here, whereas colours and increases are stored as they change.
// The increases are read once more, and a field without a number now counts as 0.
LRESULT CmdOk(HWND dialog, WORD, WORD, HWND) {
    if (const std::optional<int> side = CheckedRadio(dialog, IDC_ANIM_LEFT, IDC_ANIM_BOTTOM))
        animSide = static_cast<SweepSide>(*side - IDC_ANIM_LEFT);
    if (const std::optional<int> area = CheckedRadio(dialog, IDC_ANIM_AREA_TRANSPARENT, IDC_ANIM_AREA_ALL))
        animArea = static_cast<SweepArea>(*area - IDC_ANIM_AREA_TRANSPARENT);
    for (int channel = 0; channel < std::ssize(animIncrease); ++channel)
        animIncrease[channel] = ClampToByte(EditNumber(dialog, IDC_ANIM_RED + channel).value_or(0));
    EndDialog(dialog, IDOK);
    return 0;
}

constexpr CMD rgcmdAnimation[] = {
    {{IDC_ANIM_FROM, IDC_ANIM_TRANSPARENT}, CmdColor},
    {{IDC_ANIM_RED, IDC_ANIM_BLUE}, CmdIncreaseEdit},
    {IDOK, CmdOk},
    {IDCANCEL, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::Animation>},
};
constexpr CMDI cmdiAnimation{rgcmdAnimation};

constexpr MSD rgmsdAnimation[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiAnimation>},
};
constexpr MSDI msdiAnimation{rgmsdAnimation};

// animFromText has to be set before the dialog runs, because MsgInitDialog reads it.
bool AskForOptions(HWND owner, bool fromText) {
    animFromText = fromText;
    const bool accepted = RunDialog<msdiAnimation>("IDD_ANIMATIONS", owner) == IDOK;
    if (!accepted)
        CloseHelp();
    return accepted;
}

}  // namespace

void ShowAnimationOptions(HWND owner) {
    AskForOptions(owner, true);
}

LRESULT CmdAnimations(HWND owner, WORD, WORD, HWND) {
    // The transparent colour is looked up after the dialog has closed, so a colour just picked is
    // the one used.
    if (HasImage() && AskForOptions(owner, false))
        AnimateImage(AnimationMode::Sweep, animColors[animTransparent]);
    return 0;
}
