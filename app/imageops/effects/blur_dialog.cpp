/*
 * Runs the directional blur from a radius trackbar and three direction boxes. A slide and a click
 * both end in Blur, which reads the radius from the trackbar and blurs the before-picture afresh
 * into the after-picture. The directions are kept between openings, the radius is not.
 */
#include "app/imageops/effects/blur.h"
#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/dialogs/color_effects.h"
#include "app/shell/document/notify.h"

namespace {

BlurDirections blurDirections{.horizontal = true, .vertical = true, .diagonal = false};

void Blur(HWND dialog) {
    const Picture& before = BeforePicture();
    const int blurRadius = TrackbarPosition(dialog, IDC_BLUR_RADIUS);
    // On failure the after-picture is untouched, so there is nothing new to show.
    if (ApplyDirectionalBlur(before.Pixels(), AfterPicture().Pixels(), before.Mask(), blurRadius, blurDirections))
        ShowEffect(dialog);
    else
        ReportOutOfMemory();
}

void SetUp(HWND dialog) {
    // A 400 by 200 picture allows a radius up to 50. Positions 0 and 1 both give a plain copy.
    SetUpTrackbar(dialog, IDC_BLUR_RADIUS, {0, MaxBlurRadius(BeforePicture().Extent())}, 0);
    SetChecked(dialog, IDC_BLUR_HORIZONTAL, blurDirections.horizontal);
    SetChecked(dialog, IDC_BLUR_VERTICAL, blurDirections.vertical);
    SetChecked(dialog, IDC_BLUR_DIAGONAL, blurDirections.diagonal);
}

LRESULT CmdDirection(HWND dialog, WORD, WORD, HWND) {
    blurDirections = {IsChecked(dialog, IDC_BLUR_HORIZONTAL), IsChecked(dialog, IDC_BLUR_VERTICAL),
                      IsChecked(dialog, IDC_BLUR_DIAGONAL)};
    Blur(dialog);
    return 0;
}

constexpr CMD rgcmdBlur[] = {{{IDC_BLUR_HORIZONTAL, IDC_BLUR_DIAGONAL}, CmdDirection}};

constexpr EffectDialog blurDialog{
    .resource = "IDD_DITHERING",
    .scope = EffectScope::SelectionOrLayer,
    .undoOp = UndoOp::ColorEffect,
    .help = HelpTopic::BitsRgbAndBlur,
    .setUp = SetUp,
    .slide = [](HWND dialog, Track) { Blur(dialog); },
    .commands = rgcmdBlur,
};

}  // namespace

LRESULT CmdBlur(HWND owner, WORD, WORD, HWND) {
    if (ActiveSlot().IsTrueColor())
        RunEffectDialog(owner, blurDialog);
    return 0;
}
