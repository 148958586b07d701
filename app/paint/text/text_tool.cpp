/*
 * Runs the text dialog and hands its result to RenderTextToPaste. Each change of a list or check
 * box goes through ReadOptions, which copies the controls into textOptions, builds textFont anew
 * and has the sample redrawn. The text itself is read only on OK. The options, the text and the
 * font are static, so they outlive the dialog; the font must, because it is used after the dialog
 * has closed.
 */
#include "app/paint/text/text_tool.h"

#include <vector>

#include "app/imageops/effects/effect_commands.h"
#include "app/paint/text/text_selection.h"
#include "app/resources/dialogs/text.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

constexpr size_t maxTextFonts = 49, maxTextLength = 3999;

// A style's position is made of the two bits.
constexpr const char* styleNames[] = {"Regular", "Italic", "Bold", "Bold Italic"};
// Bold Italic is entry 3, that is 1 | 2, so the order of styleNames must match these bits.
constexpr int italicStyle = 1, boldStyle = 2;

constexpr Range pointSizes{8, 72};
// Up to here the sizes go in ones, then in twos: 8, 9, 10, 11, 12, 14 and so on to 72.
constexpr int lastOddPointSize = 11;

constexpr std::string_view sampleText = "AaBbYyZz";
constexpr Point sampleOrigin{4, 8};

// Kept from one opening of the dialog to the next, like the text.
struct : TextEffects {
    bool underline = false, strikeout = false;
    // In the order in which FillLists adds the sizes, entry 4 is 12 points.
    int fontListIndex = 0, styleIndex = 0, sizeListIndex = 4;
} textOptions;
// Replaced only on OK, whereas textOptions follows the controls at once and so keeps its changes
// after Cancel too.
std::string toolText;

// The item data of the font list are indexes into this vector, so it must not change while the
// dialog is open.
std::vector<LOGFONT> textFonts;
GdiObject<HFONT> textFont;
int textPointSize;

// Both tables serve in two directions: MsgFontDataInit sets the controls from the fields, and
// ReadOptions sets the fields from the controls.
constexpr std::pair<int, bool*> checkBoxes[] = {
    {IDC_FONT_UNDERLINE, &textOptions.underline},         {IDC_FONT_STRIKEOUT, &textOptions.strikeout},
    {IDC_FONT_ANIM_COLORS, &textOptions.animColors},      {IDC_FONT_BORDER, &textOptions.addBorder},
    {IDC_FONT_TRANSPARENT, &textOptions.transparentText},
};
constexpr std::pair<int, int*> lists[] = {
    {IDC_FONT_FACE, &textOptions.fontListIndex},
    {IDC_FONT_STYLE, &textOptions.styleIndex},
    {IDC_FONT_SIZE, &textOptions.sizeListIndex},
};

int CALLBACK KeepFontFamily(const LOGFONT* font, const TEXTMETRIC*, DWORD, LPARAM) {
    textFonts.push_back(*font);
    // Zero ends the enumeration, so it stops right after font 49 has been kept.
    return textFonts.size() < maxTextFonts;
}

void FillLists(HWND dialog) {
    FillCombo(dialog, IDC_FONT_STYLE, styleNames, 0);
    for (int size = pointSizes.low; size <= pointSizes.high; size += size <= lastOddPointSize ? 1 : 2)
        AddComboItem(dialog, IDC_FONT_SIZE, std::to_string(size), size);
    // The fonts of an earlier opening are still here and would otherwise be listed twice.
    textFonts.clear();
    EnumFontFamilies(WindowDC(dialog), nullptr, KeepFontFamily, 0);
    for (size_t i = 0; i < textFonts.size(); ++i)
        AddComboItem(dialog, IDC_FONT_FACE, textFonts[i].lfFaceName, i);
}

int ItemData(HWND dialog, int list, int index) {
    return static_cast<int>(SendDlgItemMessage(dialog, list, CB_GETITEMDATA, index, 0));
}

LOGFONT ChosenFont(HWND dialog) {
    // An empty list gives CB_ERR; the blank LOGFONT then leaves the choice of a face to GDI.
    const int textFontIndex = ItemData(dialog, IDC_FONT_FACE, textOptions.fontListIndex);
    LOGFONT font = textFontIndex == CB_ERR ? LOGFONT{} : textFonts[textFontIndex];
    // Width 0 lets GDI pick the width that suits the height.
    font.lfWidth = 0;
    // A positive height means the height of the character cell: 12 points ask for 24 units.
    font.lfHeight = 2 * textPointSize;
    font.lfWeight = textOptions.styleIndex & boldStyle ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (textOptions.styleIndex & italicStyle) != 0;
    font.lfUnderline = textOptions.underline;
    font.lfStrikeOut = textOptions.strikeout;
    // A pixel of the selection is either text or background.
    font.lfQuality = NONANTIALIASED_QUALITY;
    return font;
}

void ReadOptions(HWND dialog) {
    for (auto [id, checked] : checkBoxes)
        *checked = IsChecked(dialog, id);
    for (auto [id, index] : lists)
        *index = ComboSelection(dialog, id).value_or(0);
    EnableControls(dialog, {IDC_FONT_ANIM_OPTIONS}, textOptions.animColors);

    // ChosenFont reads textPointSize and textOptions, so both must be up to date before it is
    // called.
    textPointSize = ItemData(dialog, IDC_FONT_SIZE, textOptions.sizeListIndex);
    const LOGFONT font = ChosenFont(dialog);
    textFont.reset(CreateFontIndirect(&font));
    // No erasing is needed, because DrawFontSample fills the whole item itself.
    InvalidateRect(GetDlgItem(dialog, IDC_FONT_SAMPLE), nullptr, FALSE);
}

LRESULT MsgFontDataInit(HWND dialog, UINT, WPARAM, LPARAM) {
    FillLists(dialog);
    for (auto [id, checked] : checkBoxes)
        SetChecked(dialog, id, *checked);
    for (auto [id, index] : lists)
        SelectComboItem(dialog, id, *index);
    SendDlgItemMessage(dialog, IDC_FONT_TEXT, EM_LIMITTEXT, maxTextLength, 0);
    SetControlText(dialog, IDC_FONT_TEXT, toolText);
    // Has to come last: run before the controls are set, it would overwrite the remembered options
    // with those of an untouched dialog.
    ReadOptions(dialog);
    return TRUE;
}

LRESULT DrawFontSample(HWND, UINT, WPARAM, LPARAM lparam) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    // Restoring the DC also takes textFont out of it, so that ReadOptions can replace the font
    // later.
    const SavedDC saved(item.hDC);
    SelectObject(item.hDC, textFont.get());
    SetTextColor(item.hDC, sysColors.darkShadow);
    SetBkColor(item.hDC, GetSysColor(COLOR_BTNFACE));
    // Larger text starts higher to keep it in the box: y is 8 - 6 = 2 at 12 points and 8 - 36 =
    // -28 at 72. The opaque rectangle wipes out the previous sample.
    ExtTextOut(item.hDC, sampleOrigin.x, sampleOrigin.y - textPointSize / 2, ETO_CLIPPED | ETO_OPAQUE, &item.rcItem,
               sampleText.data(), sampleText.size(), nullptr);
    return TRUE;
}

LRESULT CmdFontList(HWND dialog, WORD, WORD notification, HWND) {
    if (notification == CBN_SELCHANGE || notification == CBN_SELENDOK)
        ReadOptions(dialog);
    return 0;
}

LRESULT CmdFontCheckBox(HWND dialog, WORD, WORD, HWND) {
    ReadOptions(dialog);
    return 0;
}

LRESULT CmdFontAnimOptions(HWND dialog, WORD, WORD, HWND) {
    ShowAnimationOptions(dialog);
    return 0;
}

LRESULT CmdFontColorMap(HWND dialog, WORD, WORD, HWND) {
    ShowColorMapDialog(dialog, ColorMapMode::Roles);
    return 0;
}

LRESULT CmdFontOk(HWND dialog, WORD, WORD, HWND) {
    toolText = ControlText(dialog, IDC_FONT_TEXT).substr(0, maxTextLength);
    EndDialog(dialog, IDOK);
    return 0;
}

LRESULT CmdFontCancel(HWND dialog, WORD, WORD, HWND) {
    CloseHelp();
    EndDialog(dialog, IDCANCEL);
    return 0;
}

constexpr CMD rgcmdFontData[] = {
    {IDC_FONT_FACE, CmdFontList},
    {IDC_FONT_STYLE, CmdFontList},
    {IDC_FONT_SIZE, CmdFontList},
    {IDC_FONT_UNDERLINE, CmdFontCheckBox},
    {IDC_FONT_STRIKEOUT, CmdFontCheckBox},
    {IDC_FONT_BORDER, CmdFontCheckBox},
    {IDC_FONT_ANIM_COLORS, CmdFontCheckBox},
    {IDC_FONT_TRANSPARENT, CmdFontCheckBox},
    {IDC_FONT_ANIM_OPTIONS, CmdFontAnimOptions},
    {IDC_FONT_COLOR_MAP, CmdFontColorMap},
    {IDOK, CmdFontOk},
    {IDCANCEL, CmdFontCancel},
    {IDHELP, CmdShowHelp<HelpTopic::Text>},
};
constexpr CMDI cmdiFontData{rgcmdFontData};

constexpr MSD rgmsdFontData[] = {
    {WM_INITDIALOG, MsgFontDataInit},
    {WM_DRAWITEM, DrawFontSample},
    {WM_COMMAND, MsgCommand<cmdiFontData>},
};
constexpr MSDI msdiFontData{rgmsdFontData};

}  // namespace

bool ShowFontDialog(HWND owner) {
    if (!HasImage() || RunDialog<msdiFontData>("FONTDATA", owner) != IDOK)
        return false;
    // The result tells only that OK was chosen, not whether the text could be floated.
    RenderTextToPaste(toolText, textFont.get(), textOptions);
    return true;
}
