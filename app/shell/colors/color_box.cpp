// Single colours: the system's colour box, the status text and the swatches.

#include "app/shell/bars/frame_bars.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/document/composite.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "app/shell/frame/status_bar.h"
#include "common/win/choose_color.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "libs/dibkit/dibkit.h"

namespace {

// False when the colour is as it was.
bool EditColor(HWND owner, COLORREF& color) {
    // ChooseColorKeep gives the old colour back on Cancel, so one comparison covers both a
    // cancelled box and an OK on the same colour.
    const COLORREF before = color;
    color = ChooseColorKeep(owner, before);
    return color != before;
}

bool EditColor(HWND owner, RGBQUAD& entry) {
    // An RGBQUAD starts with its blue byte and a COLORREF with its red one, so the box works on a
    // converted copy, which is then written back.
    COLORREF color = ToColorRef(entry);
    const bool changed = EditColor(owner, color);
    entry = ToQuad(color);
    return changed;
}

bool EditRoleRgb(HWND owner) {
    if (!EditColor(owner, ActiveSlot().slotColorRgb[paletteRole]))
        return false;
    ShowRoleColor();
    return true;
}

std::string CurrentColorText() {
    Slot& slot = ActiveSlot();
    if (slot.IsTrueColor()) {
        const Bgr color = ToBgr(slot.slotColorRgb[paletteRole]);
        return Format("Red %d, Green %d, Blue %d", color.red, color.green, color.blue);
    }
    // On an indexed image the role holds a place in the colour table, so the text follows edits of
    // that entry.
    const int index = slot.slotColorIndex[paletteRole];
    const Bgr color = ToBgr(slot.Colors()[index]);
    return Format("Index=%d,  R=%d  G=%d  B=%d", index, color.red, color.green, color.blue);
}

}  // namespace

COLORREF ChooseColorKeep(HWND owner, COLORREF color) {
    return CMUColor(owner, color, customColors);
}

bool ChooseImageColor(HWND owner, ImageColor& color) {
    if (!HasImage() || ActiveSlot().IsTrueColor())
        return EditColor(owner, color.rgb);
    const uint8_t before = color.index;
    // The colour map starts from reservedIndex and leaves the choice there, so the index goes in
    // before and comes out after. On a 4-bit image 200 is above the highest index, so the map
    // opens at 0, and that alone counts as a change.
    reservedIndex = color.index;
    ShowColorMapDialog(owner, ColorMapMode::ReservedOnly);
    color.index = reservedIndex;
    return color.index != before;
}

std::optional<ImageColor> AskImageColor(HWND owner, ImageColor start) {
    if (!HasImage() || ActiveSlot().IsTrueColor()) {
        const std::optional<COLORREF> chosen = AskColor(owner, start.rgb, customColors);
        return chosen ? std::optional(ImageColor{*chosen, start.index}) : std::nullopt;
    }
    reservedIndex = start.index;
    if (!ShowColorMapDialog(owner, ColorMapMode::ReservedOnly))
        return std::nullopt;
    return ImageColor{start.rgb, reservedIndex};
}

bool EditPaletteEntry(HWND owner, int index) {
    if (!HasImage())
        return false;
    if (ActiveSlot().IsTrueColor())
        return EditRoleRgb(owner);
    if (!EditColor(owner, ActiveSlot().Colors()[index]))
        return false;
    // Reached only once the entry has really changed, so a cancelled box adds nothing to the
    // history.
    RecordNewColorTable();
    return true;
}

void ShowCurrentColorStatus() {
    SetStatusText(StatusPart::Color, HasImage() ? CurrentColorText() : "");
}

void PaintColorSwatch(HWND control, COLORREF color) {
    // Otherwise the control would paint itself over the colour.
    UpdateWindow(control);
    const WindowDC dc(control);
    // Palette-relative colours are matched against the palette selected in the DC, so it has to be
    // in place before the fill.
    const SelectedPalette palette(dc, ScreenPalette(), true);
    FillArea(dc, ClientRect(control), PaletteRelative(color));
}

COLORREF ShownColor(ImageColor color) {
    Slot& slot = ActiveSlot();
    if (!HasImage() || slot.IsTrueColor())
        return color.rgb;
    // An index kept from a deeper image may lie past this table: 200 on a 16-colour image shows
    // entry 15.
    return ToColorRef(slot.Colors()[std::min(color.index, slot.HighestIndex())]);
}

LRESULT CmdSystemColorBox(HWND owner, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    Slot& slot = ActiveSlot();
    RGBQUAD& entry = slot.Colors()[slot.slotColorIndex[paletteRole]];
    if (!slot.IsTrueColor()) {
        if (EditColor(owner, entry))
            ShowNewColorTable();
    } else if (EditRoleRgb(owner)) {
        // The pixels of a 24-bit image do not refer to the table, but the entry under the role's
        // index follows the new colour, and the palette is then made from the table.
        entry = ToQuad(slot.slotColorRgb[paletteRole]);
        PaletteFromColorTable();
    }
    return 0;
}
