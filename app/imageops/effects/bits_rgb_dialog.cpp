/*
 * Scales the red, green and blue of a true-colour picture by a multiplier and a divider each, with
 * a live preview. Each slide stores its position in bitsRgbValues, rebuilds the result from the
 * untouched before-picture and shows it, so slides never pile up. The values outlive the dialog
 * and set the trackbars next time.
 */
#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/effects/point_effects.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/dialogs/color_effects.h"

namespace {

// In the order of the trackbars.
std::array bitsRgbValues{32, 32, 32, 1, 1, 1};

// The six ids must be consecutive, since the distance from the first is the index.
int& ValueOf(int trackbar) {
    return bitsRgbValues[trackbar - IDC_BITS_RED_MULTIPLIER];
}

void ApplyBitsRgb() {
    const ChannelTables tables{
        .blue = BitsTable(ValueOf(IDC_BITS_BLUE_MULTIPLIER), ValueOf(IDC_BITS_BLUE_DIVIDER)),
        .green = BitsTable(ValueOf(IDC_BITS_GREEN_MULTIPLIER), ValueOf(IDC_BITS_GREEN_DIVIDER)),
        .red = BitsTable(ValueOf(IDC_BITS_RED_MULTIPLIER), ValueOf(IDC_BITS_RED_DIVIDER)),
    };
    MapChannels(BeforePicture().Pixels(), AfterPicture().Pixels(), BeforePicture().Mask(), tables);
}

void SetUp(HWND dialog) {
    // Starting at 1 keeps 0 out of the dividers.
    for (int id = IDC_BITS_RED_MULTIPLIER; id <= IDC_BITS_BLUE_DIVIDER; ++id)
        SetUpTrackbar(dialog, id, {1, 32}, ValueOf(id));
}

void Slide(HWND dialog, Track track) {
    ValueOf(track.id) = track.position;
    ApplyBitsRgb();
    ShowEffect(dialog);
}

constexpr EffectDialog bitsRgbDialog{
    .resource = "IDD_DITHER_COLORS",
    .scope = EffectScope::SelectionOrLayer,
    .undoOp = UndoOp::ColorEffect,
    .help = HelpTopic::BitsRgbAndBlur,
    .setUp = SetUp,
    .slide = Slide,
};

}  // namespace

LRESULT CmdBitsRgb(HWND owner, WORD, WORD, HWND) {
    if (ActiveSlot().IsTrueColor())
        RunEffectDialog(owner, bitsRgbDialog);
    return 0;
}
