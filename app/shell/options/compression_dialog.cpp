// How JPEG, PNG, TIFF and GIF files are written.

#include "app/resources/dialogs/options.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/help.h"
#include "app/shell/options/option_dialogs.h"
#include "common/dispatch/dispatch.h"
#include "common/win/window.h"

namespace {

// These number the tabs, index `pages` and are stored as lastPage, so the three must keep one
// order.
enum PageNumber { jpegPage, pngPage, tiffPage, gifPage };

constexpr const char* tabTitles[] = {"JPG", "PNG", "TIFF", "GIF"};

constexpr const char* pngChoices[] = {"Best compression", "Best speed", "Default compression", "No compression"};
constexpr const char* tiffChoices[] = {
    "LZV compression", "Hiffman RLE",    "3 fax encoding", "4 fax encoding",  "6.0 JPEG",  "JPEG DCT",
    "2 bit RLE",       "Word alignment", "Macintosh RLE",  "ThunderScan RLE", "Dump mode",
};
// A position in this list is cast to GifMode, so the order must be that of the enum.
constexpr const char* gifChoices[] = {"Save original", "Don't save", "Set a new transparency"};
// A choice is stored as its position in the list, and the tables of levels and codes must have an
// entry for each.
static_assert(std::size(pngChoices) == std::size(pngLevels) && std::size(tiffChoices) == std::size(tiffCodes));

struct Page {
    const char* title;
    std::span<const char* const> choices;
};

// The JPEG page has no list, and its empty span hides all the radio buttons.
constexpr Page pages[] = {
    {"  JPEG - Compression method"},
    {"  PNG - Compression method", pngChoices},
    {"  TIFF - Compression method", tiffChoices},
    {"  GIF - transparency color value", gifChoices},
};

// Ties an edit to the option it sets, the range it allows, and the page and message to show when
// the number is refused.
struct NumberField {
    int edit;
    int CompressionOptions::*option;
    Range range;
    PageNumber page;
    const char* complaint;
};

constexpr NumberField numberFields[] = {
    {IDC_PREF_QUALITY, &CompressionOptions::jpegQuality, jpegQualityRange, jpegPage,
     "This is a incorrect range for Quality[5-95]"},
    {IDC_PREF_SMOOTHING, &CompressionOptions::jpegSmoothing, jpegSmoothingRange, jpegPage,
     "This is a incorrect range for Smoothing[1-100]"},
    {IDC_PREF_GIF_COLOR, &CompressionOptions::gifColor, gifColorRange, gifPage,
     "Gif transparent color must be in range[0-255]"},
};

// A number that is out of range leaves its option as the dialog found it, and not at the digits typed before the last.
CompressionOptions optionsAtStart;

std::optional<int> NumberInRange(HWND dialog, const NumberField& field) {
    // An empty edit counts as 0, and so does a negative number. For the GIF colour that is a valid
    // index; for the JPEG quality it is below the range and is refused.
    const int number = std::max(EditNumber(dialog, field.edit).value_or(0), 0);
    return field.range.Contains(number) ? std::optional(number) : std::nullopt;
}

// For the pages that have radio buttons. Any page other than PNG and TIFF is taken as GIF.
int ChoiceOn(int page) {
    const CompressionOptions& options = compressionOptions;
    return page == pngPage    ? options.pngChoice
           : page == tiffPage ? options.tiffChoice
                              : static_cast<int>(options.gifMode);
}

void EnableGifColor(HWND dialog) {
    EnableControls(dialog, {IDC_PREF_GIF_COLOR, IDC_PREF_GET_COLOR}, compressionOptions.gifMode == GifMode::SetNew);
}

// The pages share one row of radio buttons. PNG uses the first four, and the rest are hidden.
void ShowChoices(HWND dialog, std::span<const char* const> choices) {
    for (int radio = IDC_PREF_CHOICE; radio <= IDC_PREF_LAST_CHOICE; ++radio) {
        const size_t choice = radio - IDC_PREF_CHOICE;
        if (choice < choices.size())
            SetControlText(dialog, radio, choices[choice]);
        ShowControls(dialog, {radio}, choice < choices.size());
    }
}

void ShowPreferencesPage(HWND dialog, int page) {
    // Set before anything else, as CmdChoice reads it to learn which option a radio button stands
    // for.
    compressionOptions.lastPage = page;
    SetControlText(dialog, IDC_PREF_TITLE, pages[page].title);
    ShowChoices(dialog, pages[page].choices);
    ShowControls(dialog, {IDC_PREF_QUALITY_LABEL, IDC_PREF_QUALITY, IDC_PREF_SMOOTHING_LABEL, IDC_PREF_SMOOTHING},
                 page == jpegPage);
    ShowControls(dialog, {IDC_PREF_GIF_COLOR, IDC_PREF_GET_COLOR}, page == gifPage);
    // This page has no choice to check, only its two numbers.
    if (page == jpegPage)
        return FocusControl(dialog, IDC_PREF_QUALITY);
    const int radio = IDC_PREF_CHOICE + ChoiceOn(page);
    CheckRadioButton(dialog, IDC_PREF_CHOICE, IDC_PREF_LAST_CHOICE, radio);
    FocusControl(dialog, radio);
}

LRESULT MsgPreferencesInit(HWND dialog, UINT, WPARAM, LPARAM) {
    // Has to come before the edits are filled: setting their text can send EN_UPDATE, and
    // CmdNumber falls back on this copy.
    optionsAtStart = compressionOptions;
    for (const NumberField& field : numberFields)
        SetEditNumber(dialog, field.edit, compressionOptions.*field.option);
    EnableGifColor(dialog);
    FillTabs(dialog, IDC_PREF_TABS, tabTitles, compressionOptions.lastPage);
    ShowPreferencesPage(dialog, compressionOptions.lastPage);
    // FALSE keeps Windows from moving the focus that ShowPreferencesPage has just set.
    return FALSE;
}

LRESULT MsgPreferencesNotify(HWND dialog, UINT, WPARAM, LPARAM notification) {
    if (const std::optional<int> page = ChosenTab(notification))
        ShowPreferencesPage(dialog, *page);
    return 0;
}

LRESULT CmdChoice(HWND dialog, WORD radio, WORD, HWND) {
    CompressionOptions& options = compressionOptions;
    const int choice = radio - IDC_PREF_CHOICE;
    // Ignores a button beyond the page's list. On the JPEG page that is each of them, so the
    // switch needs no case for it.
    if (choice >= std::ssize(pages[options.lastPage].choices))
        return 0;
    switch (options.lastPage) {
    case pngPage: options.pngChoice = choice; break;
    case tiffPage: options.tiffChoice = choice; break;
    case gifPage: options.gifMode = static_cast<GifMode>(choice); break;
    }
    // Only the GIF mode matters here, but the call does no harm after a choice on another page.
    EnableGifColor(dialog);
    return 0;
}

LRESULT CmdNumber(HWND dialog, WORD edit, WORD notification, HWND) {
    // The result is used without a check, so each edit that the command table sends here must have
    // an entry in numberFields.
    const NumberField& field = *std::ranges::find(numberFields, edit, &NumberField::edit);
    // With smoothing at 50 on opening, typing 150 sets 1, then 15, and then 50 again, as 150 is
    // out of range.
    if (notification == EN_UPDATE)
        compressionOptions.*field.option = NumberInRange(dialog, field).value_or(optionsAtStart.*field.option);
    return 0;
}

LRESULT CmdGifColor(HWND dialog, WORD, WORD, HWND) {
    // A colour can be picked only from a colour table, which a true-colour image does not have.
    if (!HasImage() || ActiveSlot().IsTrueColor()) {
        ShowError(dialog, HasImage() ? "This image have not a color table" : "Image was not loaded");
        return 0;
    }
    ShowColorMapDialog(dialog, ColorMapMode::ReservedOnly);
    // The colour map dialog leaves its choice in reservedIndex.
    compressionOptions.gifColor = reservedIndex;
    SetEditNumber(dialog, IDC_PREF_GIF_COLOR, reservedIndex);
    return 0;
}

void RefuseNumber(HWND dialog, const NumberField& field) {
    MessageBeep(UINT_MAX);
    SelectTab(dialog, IDC_PREF_TABS, field.page);
    // Windows sends no notification for a tab that is selected from code, so the page is changed
    // here as well.
    ShowPreferencesPage(dialog, field.page);
    ShowError(dialog, field.complaint);
    // The GIF colour cannot be put right in an edit that another mode has disabled.
    EnableControls(dialog, {field.edit}, true);
    // Only now, as a disabled or hidden edit cannot take the focus.
    FocusControl(dialog, field.edit);
}

LRESULT CmdPreferencesOk(HWND dialog, WORD, WORD, HWND) {
    // Checks the numbers of all pages, not just the visible one, and stops at the first that is
    // refused. The dialog then stays open on that field's page.
    for (const NumberField& field : numberFields)
        if (!NumberInRange(dialog, field)) {
            RefuseNumber(dialog, field);
            return 0;
        }
    EndDialog(dialog, IDOK);
    return 0;
}

// What was typed stays, as in the other option dialogs; the choice of a PNG or TIFF compression waits for OK.
LRESULT CmdPreferencesCancel(HWND dialog, WORD, WORD, HWND) {
    // CmdChoice has already written these into the shared options, so they must be put back. The
    // GIF mode and the last page keep their new values.
    compressionOptions.pngChoice = optionsAtStart.pngChoice;
    compressionOptions.tiffChoice = optionsAtStart.tiffChoice;
    EndDialog(dialog, IDCANCEL);
    return 0;
}

// A pair of ids covers a run of controls, so the radio buttons need consecutive ids, and so do the
// two JPEG edits.
constexpr CMD rgcmdPreferences[] = {
    {{IDC_PREF_CHOICE, IDC_PREF_LAST_CHOICE}, CmdChoice},
    {{IDC_PREF_SMOOTHING, IDC_PREF_QUALITY}, CmdNumber},
    {IDC_PREF_GIF_COLOR, CmdNumber},
    {IDC_PREF_GET_COLOR, CmdGifColor},
    {IDOK, CmdPreferencesOk},
    {IDCANCEL, CmdPreferencesCancel},
    {IDHELP, CmdShowHelp<HelpTopic::ImageCompression>},
};
constexpr CMDI cmdiPreferences{rgcmdPreferences};

constexpr MSD rgmsdPreferences[] = {
    {WM_INITDIALOG, MsgPreferencesInit},
    {WM_NOTIFY, MsgPreferencesNotify},
    {WM_COMMAND, MsgCommand<cmdiPreferences>},
};
constexpr MSDI msdiPreferences{rgmsdPreferences};

}  // namespace

LRESULT CmdImageCompression(HWND owner, WORD, WORD, HWND) {
    // The result is not needed, as the handlers have already written to compressionOptions.
    RunDialog<msdiPreferences>("IDD_PREFERENCES", owner);
    return 0;
}
