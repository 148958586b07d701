// Swap Colors and the three separations.
#include "app/imageops/color/channels.h"
#include "app/imageops/color/color_commands.h"
#include "app/imageops/preview/effect_dialog.h"
#include "app/resources/commands.h"
#include "app/resources/dialogs/color_effects.h"
#include "app/shell/document/adopt.h"
#include "common/win/paths.h"

namespace {

// In the order of the radio buttons.
constexpr ChannelOrder swapOrders[] = {ChannelOrder::Rbg, ChannelOrder::Grb, ChannelOrder::Gbr, ChannelOrder::Brg,
                                       ChannelOrder::Bgr};

LRESULT CmdSwapChoice(HWND dialog, WORD command, WORD, HWND) {
    CheckRadioButton(dialog, IDC_SWAP_RBG, IDC_SWAP_BGR, command);
    PermuteChannels(BeforePicture().dib, AfterPicture().dib, swapOrders[command - IDC_SWAP_RBG]);
    ShowEffect(dialog);
    return 0;
}

constexpr CMD rgcmdSwap[] = {{{IDC_SWAP_RBG, IDC_SWAP_BGR}, CmdSwapChoice}};

constexpr EffectDialog swapDialog{
    .resource = "IDD_RGBS",
    .scope = EffectScope::Layer,
    .undoOp = UndoOp::ColorEffect,
    .help = HelpTopic::SwapColors,
    .helpCloses = HelpCloses::OnCancel,
    .recordsOnlyChanges = true,
    .commands = rgcmdSwap,
};

Separation SeparationOf(WORD command) {
    switch (command) {
    case IDM_SEPARATE_RGB: return Separation::Gray;
    case IDM_SEPARATE_CXZ: return Separation::InvertedGray;
    default: return Separation::Colors;
    }
}

// A plane is saved as the image was opened, unless that was a pen or an airbrush, of which it is only a picture.
SlotKind PlaneKind(SlotKind kind) {
    return IsImageFormat(FormatOf(kind)) ? kind : SlotKind::Bmp;
}

// Its extension is that of its kind, which a plain Save writes.
std::string UntitledPathBeside(const std::string& path, SlotKind kind) {
    return JoinPath(FolderOf(path), WithExtension(FileNameOf(NextUntitledPath()), ExtensionFor(FormatOf(kind))));
}

}  // namespace

LRESULT CmdSwapColors(HWND owner, WORD, WORD, HWND) {
    RunEffectDialog(owner, swapDialog);
    return 0;
}

LRESULT CmdSeparateColors(HWND, WORD command, WORD, HWND) {
    if (!HasImage())
        return 0;
    const Separation kind = SeparationOf(command);
    const Slot& source = ActiveSlot();
    const Dib& layer = ActiveLayer().picture.dib;
    const SlotKind planeKind = PlaneKind(source.slotKind);
    for (int plane = 0; plane < PlaneCount(kind) && FirstFreeSlot(); ++plane)
        if (!AdoptImage({Picture::From(SeparatePlane(layer, kind, plane)), source.slotBpp,
                         UntitledPathBeside(source.slotPath, planeKind), planeKind}))
            break;
    return 0;
}
