// Colorize and Colors Adjustment: a trackbar and a text for each offset.
#include "app/imageops/color/adjustments.h"
#include "app/imageops/color/color_commands.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/dialogs/color_effects.h"
#include "common/win/text.h"

namespace {

// A trackbar's middle is the offset 0.
constexpr int middle = 255;

// Indexed by a trackbar's distance from the first one, so the names stand in the order of the
// control ids and of colorizeOffsets.
constexpr const char* channelNames[] = {"Red", "Green", "Blue"};

// In the order of the trackbars.
std::array<int, 3> colorizeOffsets;
// Brightness, then the gamma offsets of red, green and blue. std::apply passes them to
// ColorAdjustTables by position, so the order must match its parameters.
std::array<int, 4> colorAdjustOffsets;

// Control i is found by adding i to the first id, so the ids of the trackbars, and likewise those
// of the texts, must be consecutive.
void ZeroOffsets(HWND dialog, std::span<int> offsets, int firstTrackbar, int firstText) {
    for (int i = 0; i < std::ssize(offsets); ++i) {
        offsets[i] = 0;
        // Positions run from 0 to 510 and stand for -255 to 255, since a slide handler subtracts
        // the middle: position 300 is the offset 45.
        SetUpTrackbar(dialog, firstTrackbar + i, {0, 2 * middle}, middle);
        SetControlText(dialog, firstText + i, "0");
    }
}

void ResetColorize(HWND dialog) {
    ZeroOffsets(dialog, colorizeOffsets, IDC_COLORIZE_RED, IDC_COLORIZE_RED_TEXT);
}

void ShowColorizeOffset(HWND dialog, int channel) {
    SetControlText(dialog, IDC_COLORIZE_RED_TEXT + channel,
                   Format("%s: %d", channelNames[channel], colorizeOffsets[channel]));
}

// ZeroOffsets writes a bare 0 into the texts, so the labelled form, such as "Red: 0", has to be
// written after it.
void SetUpColorize(HWND dialog) {
    ResetColorize(dialog);
    for (int channel = 0; channel < std::ssize(colorizeOffsets); ++channel)
        ShowColorizeOffset(dialog, channel);
}

void SlideColorize(HWND dialog, Track track) {
    const int channel = track.id - IDC_COLORIZE_RED;
    colorizeOffsets[channel] = track.position - middle;
    ShowColorizeOffset(dialog, channel);
    // The tables are applied to the picture as it was before, not to the last preview, so moving a
    // trackbar back and forth does not add up or lose values to clamping.
    MapColors(BeforePicture().dib, AfterPicture().dib, std::apply(ColorizeTables, colorizeOffsets));
    ShowEffect(dialog);
}

constexpr EffectDialog colorizeDialog{
    .resource = "IDD_COLORIZE",
    .scope = EffectScope::Layer,
    .undoOp = UndoOp::ColorEffect,
    .help = HelpTopic::Colorize,
    .helpCloses = HelpCloses::Always,
    .setUp = SetUpColorize,
    .slide = SlideColorize,
    .reset = ResetColorize,
};

void ResetColorAdjust(HWND dialog) {
    ZeroOffsets(dialog, colorAdjustOffsets, IDC_ADJUST_BRIGHTNESS, IDC_ADJUST_BRIGHTNESS_TEXT);
}

void SlideColorAdjust(HWND dialog, Track track) {
    const int index = track.id - IDC_ADJUST_BRIGHTNESS;
    colorAdjustOffsets[index] = track.position - middle;
    SetControlText(dialog, IDC_ADJUST_BRIGHTNESS_TEXT + index, std::to_string(colorAdjustOffsets[index]));
    // All four offsets go into one set of tables, whichever trackbar moved. Unlike in Colorize,
    // the whole colour table is mapped, not just its used entries.
    MapColors(BeforePicture().dib, AfterPicture().dib, std::apply(ColorAdjustTables, colorAdjustOffsets),
              TableEntries::All);
    ShowEffect(dialog);
}

// Set-up and reset can be one function here, because these texts show the bare number that
// ZeroOffsets writes.
constexpr EffectDialog colorAdjustDialog{
    .resource = "IMG_DI",
    .scope = EffectScope::Layer,
    .undoOp = UndoOp::ColorAdjust,
    .help = HelpTopic::ColorAdjust,
    .setUp = ResetColorAdjust,
    .slide = SlideColorAdjust,
    .reset = ResetColorAdjust,
};

}  // namespace

LRESULT CmdColorize(HWND owner, WORD, WORD, HWND) {
    RunEffectDialog(owner, colorizeDialog);
    return 0;
}

LRESULT CmdColorAdjust(HWND owner, WORD, WORD, HWND) {
    RunEffectDialog(owner, colorAdjustDialog);
    return 0;
}
