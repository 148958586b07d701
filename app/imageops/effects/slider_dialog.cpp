// The dialog with one trackbar, which serves the deformations and every effect that has a single value.
#include <windows.h>

#include <commctrl.h>

#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/effects/point_effects.h"
#include "app/imageops/effects/spatial_effects.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/paint/selection/deformation.h"
#include "app/resources/commands.h"
#include "app/resources/dialogs/color_effects.h"

namespace {

// The trackbar position of the angle 0.
constexpr int undeformed = fullTurn;

// One row of the table below: the commands it serves, the trackbar's range and start, and the
// function that each move calls. Without anyDepth the dialog opens for 24-bit images only.
struct SliderEffect {
    CommandIds commands;
    Range range;
    int start;
    void (*apply)(int value);
    bool anyDepth = false;
    bool offersAllLayers = false;
};

// The menu command that has opened the dialog.
WORD sliderEffectMode;

// The table function is a template argument, so that each effect becomes a plain function that
// fits SliderEffect::apply. It reads the picture from before the effect, so moving the trackbar
// back and forth never adds up.
template <ChannelTable (*tableFor)(int)>
void ApplyPointEffect(int value) {
    MapChannels(BeforePicture().Pixels(), AfterPicture().Pixels(), ForAllChannels(tableFor(value)));
}

// The lowest value leaves the picture as it was.
template <void (*effect)(PixelView, MaskView, int)>
void ApplySpatialEffect(int value) {
    // The effects work in place, so every move has to start from a fresh copy.
    CopyPixels(BeforePicture().Pixels(), AfterPicture().Pixels());
    if (value > 1)
        effect(AfterPicture().Pixels(), BeforePicture().Mask(), value);
}

// Adapts Wind, which takes no mask, to the signature that ApplySpatialEffect expects.
void WindOverMask(PixelView pixels, MaskView, int percent) {
    Wind(pixels, percent);
}

// The cast needs the menu commands to be consecutive and in the order of Deformation. Positions
// run from 0 to 720, so 360 is angle 0, 450 is 90 and 270 is -90.
void ApplyDeformation(int position) {
    DeformSelection(static_cast<Deformation>(sliderEffectMode - IDM_ROTATE), position - undeformed);
}

constexpr SliderEffect sliderEffects[] = {
    {.commands = {IDM_ROTATE, IDM_SKEW_Y},
     .range = {0, 2 * undeformed},
     .start = undeformed,
     .apply = ApplyDeformation,
     .anyDepth = true,
     .offersAllLayers = true},
    {.commands = IDM_CRYSTALIZE,
     .range = {1, 16},
     .start = 1,
     .apply = ApplySpatialEffect<Crystalize>,
     .anyDepth = true,
     .offersAllLayers = true},
    {.commands = IDM_CONTRAST,
     .range = {1, 255},
     .start = 127,
     .apply = ApplyPointEffect<ContrastTable>,
     .offersAllLayers = true},
    {.commands = IDM_SOLARIZE, .range = {0, 254}, .start = 0, .apply = ApplyPointEffect<SolarizeTable>},
    {.commands = IDM_POLARIZE, .range = {1, 7}, .start = 1, .apply = ApplyPointEffect<PolarizeTable>},
    {.commands = IDM_REDUCER, .range = {1, 255}, .start = 1, .apply = ApplyPointEffect<ReducerTable>},
    {.commands = IDM_ADD_NOISE, .range = {1, 100}, .start = 1, .apply = ApplySpatialEffect<AddNoise>},
    {.commands = IDM_WIND, .range = {1, 100}, .start = 1, .apply = ApplySpatialEffect<WindOverMask>},
};

// Null for a command that the table does not list.
const SliderEffect* EffectOf(WORD command) {
    const auto found = std::ranges::find_if(sliderEffects, [=](const SliderEffect& effect) {
        return Range{effect.commands.first, effect.commands.last}.Contains(command);
    });
    return found == std::end(sliderEffects) ? nullptr : found;
}

// The dialog opens only for a command that the table lists.
const SliderEffect& CurrentEffect() {
    return *EffectOf(sliderEffectMode);
}

void SetUp(HWND dialog) {
    const SliderEffect& effect = CurrentEffect();
    SetUpTrackbar(dialog, IDC_SLIDER_VALUE, effect.range, effect.start);
    // The function pointer tells the deformations from the other effects. A tick every 360
    // positions marks both ends and the undeformed middle.
    if (effect.apply == ApplyDeformation)
        SendDlgItemMessage(dialog, IDC_SLIDER_VALUE, TBM_SETTICFREQ, undeformed, 0);
    // deformAllLayers isn't reset here, so the box shows the last choice, even where the effect
    // doesn't offer it and the box is disabled.
    SetChecked(dialog, IDC_SLIDER_ALL_LAYERS, deformAllLayers);
    EnableControls(dialog, {IDC_SLIDER_ALL_LAYERS}, effect.offersAllLayers);
}

// The new picture has to be ready before ShowEffect presents it.
void Slide(HWND dialog, Track track) {
    CurrentEffect().apply(track.position);
    ShowEffect(dialog);
}

LRESULT CmdAllLayers(HWND dialog, WORD command, WORD, HWND) {
    deformAllLayers = IsChecked(dialog, command);
    return 0;
}

constexpr CMD rgcmdSlider[] = {{IDC_SLIDER_ALL_LAYERS, CmdAllLayers}};

constexpr EffectDialog sliderDialog{
    .resource = "IDD_DEFORMATIONS",
    .scope = EffectScope::SelectionOrLayer,
    .undoOp = UndoOp::SliderEffect,
    .help = HelpTopic::SliderEffects,
    .setUp = SetUp,
    .slide = Slide,
    .commands = rgcmdSlider,
};

}  // namespace

LRESULT CmdSliderEffect(HWND owner, WORD command, WORD, HWND) {
    const SliderEffect* const effect = EffectOf(command);
    if (!effect)
        return 0;
    // Has to be set before the dialog runs, since SetUp and Slide find their effect through it.
    sliderEffectMode = command;
    if (effect->anyDepth || ActiveSlot().IsTrueColor())
        RunEffectDialog(owner, sliderDialog);
    return 0;
}
