#include "common/win/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "common/win/guards.h"
#include "common/win/window.h"

namespace {

// Up while the program itself writes a number into an edit, which notifies just as typing does.
bool editGuard;

}  // namespace

std::string ControlText(HWND parent, int id) {
    return WindowText(GetDlgItem(parent, id));
}

void SetControlText(HWND parent, int id, const std::string& text) {
    SendDlgItemMessage(parent, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void FocusControl(HWND parent, int id) {
    SetFocus(GetDlgItem(parent, id));
}

void EnableControls(HWND parent, std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        EnableWindow(GetDlgItem(parent, id), enable);
}

void ShowControls(HWND parent, std::initializer_list<int> ids, bool show) {
    for (int id : ids)
        ShowWindow(GetDlgItem(parent, id), show ? SW_SHOWNA : SW_HIDE);
}

bool IsChecked(HWND parent, int id) {
    return IsDlgButtonChecked(parent, id) == BST_CHECKED;
}

void SetChecked(HWND parent, int id, bool checked) {
    CheckDlgButton(parent, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::optional<int> CheckedRadio(HWND parent, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (IsChecked(parent, id))
            return id;
    return std::nullopt;
}

std::optional<int> EditNumber(HWND parent, int id) {
    const std::string text = ControlText(parent, id);
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || text.find_first_not_of(' ', end - text.c_str()) != text.npos ||
        !std::in_range<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

void SetEditNumber(HWND parent, int id, int value) {
    BusyGuard guard(editGuard);
    SetControlText(parent, id, std::to_string(value));
}

std::optional<int> TypedNumber(HWND parent, int id, WORD notification, const NumberRule& rule) {
    if (notification != EN_UPDATE || editGuard)
        return std::nullopt;
    if (ControlText(parent, id).empty())
        return rule.whenEmpty;

    const std::optional<int> number = EditNumber(parent, id);
    if (number && *number <= rule.range.high && *number >= std::min(rule.range.low, 0))
        return std::max(*number, rule.range.low);

    BusyGuard guard(editGuard);
    SetControlText(parent, id, rule.clear ? "" : std::to_string(rule.whenRefused));
    SendDlgItemMessage(parent, id, EM_SETSEL, 0, -1);
    if (rule.beep)
        MessageBeep(UINT_MAX);
    return rule.whenRefused;
}

void TakeTypedNumber(HWND parent, int id, WORD notification, Range range, int& value) {
    const NumberRule rule{.range = range, .whenEmpty = 0, .whenRefused = value, .beep = true};
    const std::string typed = ControlText(parent, id);
    value = TypedNumber(parent, id, notification, rule).value_or(value);
    if (value == 0 && ControlText(parent, id) != typed)
        SetControlText(parent, id, "");
}

void SetUpSpinner(HWND parent, int id, int editId, Range range, int position) {
    BusyGuard guard(editGuard);
    SendDlgItemMessage(parent, id, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(parent, editId)), 0);
    SendDlgItemMessage(parent, id, UDM_SETRANGE32, range.low, range.high);
    SendDlgItemMessage(parent, id, UDM_SETPOS32, 0, position);
    SetEditNumber(parent, editId, position);
}

void SetUpTrackbar(HWND parent, int id, Range range, int position) {
    SendDlgItemMessage(parent, id, TBM_SETRANGEMIN, FALSE, range.low);
    SendDlgItemMessage(parent, id, TBM_SETRANGEMAX, FALSE, range.high);
    SendDlgItemMessage(parent, id, TBM_SETPAGESIZE, 0, 1);
    SendDlgItemMessage(parent, id, TBM_SETSELSTART, FALSE, range.low);
    SendDlgItemMessage(parent, id, TBM_SETSELEND, TRUE, range.high);
    SetTrackbarPosition(parent, id, position);
}

int TrackbarPosition(HWND parent, int id) {
    return static_cast<int>(SendDlgItemMessage(parent, id, TBM_GETPOS, 0, 0));
}

void SetTrackbarPosition(HWND parent, int id, int position) {
    SendDlgItemMessage(parent, id, TBM_SETPOS, TRUE, position);
}

std::optional<Track> FinishedTrack(WPARAM wparam, LPARAM lparam) {
    const auto trackbar = reinterpret_cast<HWND>(lparam);
    if (LOWORD(wparam) != TB_ENDTRACK || !trackbar)
        return std::nullopt;
    const int id = GetDlgCtrlID(trackbar);
    return Track{id, TrackbarPosition(GetParent(trackbar), id)};
}

void AddComboItem(HWND parent, int id, const std::string& text, LPARAM data) {
    const LRESULT index = SendDlgItemMessage(parent, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendDlgItemMessage(parent, id, CB_SETITEMDATA, index, data);
}

void FillCombo(HWND parent, int id, std::span<const char* const> texts, int selected) {
    SendDlgItemMessage(parent, id, CB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < texts.size(); ++i)
        AddComboItem(parent, id, texts[i], i);
    SelectComboItem(parent, id, selected);
}

void SelectComboItem(HWND parent, int id, int index) {
    SendDlgItemMessage(parent, id, CB_SETCURSEL, index, 0);
}

std::optional<int> ComboSelection(HWND parent, int id) {
    const auto index = static_cast<int>(SendDlgItemMessage(parent, id, CB_GETCURSEL, 0, 0));
    return index < 0 ? std::nullopt : std::optional(index);
}

std::optional<int> ConfirmedSelection(HWND parent, int id, WORD notification) {
    return notification == CBN_SELENDOK ? ComboSelection(parent, id) : std::nullopt;
}

std::string ComboItemText(HWND parent, int id, int index) {
    const LRESULT length = SendDlgItemMessage(parent, id, CB_GETLBTEXTLEN, index, 0);
    if (length <= 0)
        return {};
    std::string text(length, '\0');
    text.resize(SendDlgItemMessage(parent, id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::optional<int> FindComboItem(HWND parent, int id, const std::string& text) {
    const LRESULT count = SendDlgItemMessage(parent, id, CB_GETCOUNT, 0, 0);
    for (int index = 0; index < count; ++index)
        if (ComboItemText(parent, id, index) == text)
            return index;
    return std::nullopt;
}

void FillTabs(HWND parent, int id, std::span<const char* const> titles, int selected) {
    for (size_t i = 0; i < titles.size(); ++i) {
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(titles[i]);
        SendDlgItemMessage(parent, id, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    SelectTab(parent, id, selected);
}

void SelectTab(HWND parent, int id, int index) {
    SendDlgItemMessage(parent, id, TCM_SETCURSEL, index, 0);
}

std::optional<int> ChosenTab(LPARAM notification) {
    const auto& event = *reinterpret_cast<const NMHDR*>(notification);
    return event.code == TCN_SELCHANGE ? std::optional(TabCtrl_GetCurSel(event.hwndFrom)) : std::nullopt;
}
