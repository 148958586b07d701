// The controls of a dialog or window, each named by its parent and its id.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

struct Range {
    int low, high;

    constexpr bool Contains(int value) const { return low <= value && value <= high; }
};

std::string ControlText(HWND parent, int id);
void SetControlText(HWND parent, int id, const std::string& text);
void FocusControl(HWND parent, int id);
void EnableControls(HWND parent, std::initializer_list<int> ids, bool enable);
void ShowControls(HWND parent, std::initializer_list<int> ids, bool show);

bool IsChecked(HWND parent, int id);
void SetChecked(HWND parent, int id, bool checked);
// The id of the first checked button among a run of ids.
std::optional<int> CheckedRadio(HWND parent, int first, int last);

// Numeric edits.

// Nothing when the edit is empty or holds anything but a whole number.
std::optional<int> EditNumber(HWND parent, int id);
// What this writes does not count as typing: TypedNumber ignores the notification that it causes.
void SetEditNumber(HWND parent, int id, int value);

struct NumberRule {
    Range range;         // a number below it counts as range.low, and the edit is left as it is
    int whenEmpty;       // what an empty edit counts as
    int whenRefused;     // what replaces a number above the range, or any other text, in the edit too
    bool beep = false;   // on a refusal
    bool clear = false;  // a refusal leaves the edit empty, and still counts as whenRefused
};

// For an edit's command handler: the value that the user has typed so far, or nothing for any other notification.
std::optional<int> TypedNumber(HWND parent, int id, WORD notification, const NumberRule& rule);
// The same for a number that is 0 while its edit is empty. A refusal beeps and puts back what the edit held before.
void TakeTypedNumber(HWND parent, int id, WORD notification, Range range, int& value);

void SetUpSpinner(HWND parent, int id, int editId, Range range, int position);

// Trackbars.

// A page of 1, and the whole range selected.
void SetUpTrackbar(HWND parent, int id, Range range, int position);
int TrackbarPosition(HWND parent, int id);
void SetTrackbarPosition(HWND parent, int id, int position);

struct Track {
    int id, position;
};

// For WM_HSCROLL: the trackbar that the user has just let go of, or nothing while it is still moving.
std::optional<Track> FinishedTrack(WPARAM wparam, LPARAM lparam);

// Drop-down lists.

void AddComboItem(HWND parent, int id, const std::string& text, LPARAM data);
// Replaces the items; the data of each is its position in `texts`.
void FillCombo(HWND parent, int id, std::span<const char* const> texts, int selected);
void SelectComboItem(HWND parent, int id, int index);
std::optional<int> ComboSelection(HWND parent, int id);
// For a list's command handler: the item that the user has just settled on, or nothing for any other notification.
std::optional<int> ConfirmedSelection(HWND parent, int id, WORD notification);
std::string ComboItemText(HWND parent, int id, int index);
// The first item with exactly this text.
std::optional<int> FindComboItem(HWND parent, int id, const std::string& text);

// Tab controls.

void FillTabs(HWND parent, int id, std::span<const char* const> titles, int selected);
void SelectTab(HWND parent, int id, int index);
// For WM_NOTIFY: the tab that the user has just chosen, or nothing for any other notification.
std::optional<int> ChosenTab(LPARAM notification);
