// Image Information, and the count of the colours in use.
#include "app/imageops/palette/color_count.h"
#include "app/imageops/palette/palette_commands.h"
#include "app/resources/dialogs/palette.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// By slot kind.
constexpr const char* formatNames[] = {
    "Windows - Bitmap", "Comuserve - Gif",   "Compliant - JPEG-JFIF",     "Portable Pixelmap",
    "Tagget image",     "True Vision Targa", "Portable Network Graphics", "ZSoft Paintbrush",
};

// Kinds that are no image format leave both texts untouched. That test has to come before
// formatNames is read, because the slot's kind is the index into it.
void ShowFormat(HWND dialog, const Slot& slot) {
    const FormatId format = FormatOf(slot.slotKind);
    if (!IsImageFormat(format))
        return;
    std::string name = formatNames[static_cast<int>(slot.slotKind)];
    // -1 means that no index is transparent. With index 5 the text ends in " >> Transparent (5)".
    if (format == FormatId::Gif && slot.gifTransparent != -1)
        name += Format(" >> Transparent (%d)", slot.gifTransparent);
    SetControlText(dialog, IDC_INFO_EXTENSION, UpperCase(ExtensionFor(format)));
    SetControlText(dialog, IDC_INFO_TYPE, name);
}

// A count of 0 stands for not known: the dialog opens with it, and CountUsedColours returns it
// when memory is short.
void ShowUsedColors(HWND dialog, int count) {
    SetControlText(dialog, IDC_INFO_USED_COLORS, count > 0 ? std::to_string(count) : "UNKNOWN");
}

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    const Slot& slot = ActiveSlot();
    // Size and table length come from the active layer, while depth, path and format belong to the
    // slot.
    const LayerHeader& header = ActiveLayer().layerHeader();
    SetEditNumber(dialog, IDC_INFO_WIDTH, header.biWidth);
    SetEditNumber(dialog, IDC_INFO_HEIGHT, header.biHeight);
    SetEditNumber(dialog, IDC_INFO_DEPTH, slot.slotBpp);
    SetEditNumber(dialog, IDC_INFO_TABLE_COLORS, header.biClrUsed);
    SetControlText(dialog, IDC_INFO_PATH, slot.slotPath);
    // Whole thousands of bytes, cut off and not rounded: 2500 shows as 2K.
    SetControlText(dialog, IDC_INFO_SIZE, std::to_string(header.biSizeImage / 1000) + "K");
    ShowFormat(dialog, slot);
    ShowUsedColors(dialog, 0);
    return TRUE;
}

// Looks for a press or release of the left mouse button over this button without waiting. The
// message is taken off the queue, so the click that cancels does not go on to start another count.
bool TakeClick(HWND button) {
    MSG message;
    return PeekMessage(&message, button, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE | PM_QS_INPUT);
}

LRESULT CmdCalculate(HWND dialog, WORD command, WORD, HWND) {
    const HWND button = GetDlgItem(dialog, command);
    const ConstPixelView pixels = ActiveLayer().layerBits();
    SetControlText(dialog, command, "Cancel");
    // The count below keeps this thread from its message loop, so the new caption has to be
    // painted now.
    UpdateWindow(button);
    // Only the 24-bit count can be cancelled by a click, and it then shows the colours found up to
    // that row.
    ShowUsedColors(dialog, ActiveSlot().IsTrueColor() ? CountUsedColours(pixels, [=] { return TakeClick(button); })
                                                      : CountUsedIndexes(pixels, statusProgress));
    SetControlText(dialog, command, "Calculate");
    return 0;
}

constexpr CMD rgcmdInformation[] = {
    {IDC_INFO_CALCULATE, CmdCalculate},
    {{IDOK, IDCANCEL}, CmdEndDialog},
};
constexpr CMDI cmdiInformation{rgcmdInformation};

constexpr MSD rgmsdInformation[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiInformation>},
};
constexpr MSDI msdiInformation{rgmsdInformation};

}  // namespace

LRESULT CmdImageInformation(HWND owner, WORD, WORD, HWND) {
    if (HasImage())
        RunDialog<msdiInformation>("IDD_IMGINFO", owner);
    return 0;
}

LRESULT CmdCountColors(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    // Unlike the information dialog, this command counts table indexes only.
    if (ActiveSlot().IsTrueColor()) {
        ShowError(owner, "This work only for 1, 4 and 8\nbitmaps bits per pixel", "Korvelt");
        return 0;
    }
    const int count = CountUsedIndexes(ActiveLayer().layerBits(), statusProgress);
    ShowMessage(owner, Format("There are %d used colors in image", count), "Korvelt", MB_ICONINFORMATION);
    return 0;
}
