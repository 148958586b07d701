/*
 * Presses, types, selects, scrolls and clicks at random in whatever window it is given. WorkDialog
 * handles file dialogs and simple questions, and passes other dialogs to WorkWindow, which picks a
 * control or a point. WorkControl acts by the control's window class and returns to WorkWindow for
 * nested windows. All choices draw on one generator, so a seed repeats its walk as long as the
 * windows respond alike; an added or dropped draw changes everything after it.
 */
#include "tests/stress/random_user.h"

#include <commctrl.h>
#include <dlgs.h>

#include "app/resources/dialogs/browser.h"
#include "app/shell/frame/frame_window.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// No number here makes a picture that is too large to walk on.
constexpr const char* typedTexts[] = {"",    "0",   "1",   "2",  "3", "7",    "16",         "50",
                                      "100", "255", "300", "-3", "x", "1000", "..\\escape", "two\nlines"};

std::string ClassOf(HWND window) {
    return LowerCase(ClassName(window));
}

// Help would start another program, and the browser's tree leads to files that are not the test's.
bool MayBeUsed(HWND control) {
    const int id = GetDlgCtrlID(control);
    // Static controls without text stay in, since they may be pictures that take clicks.
    const bool isLabel = ClassOf(control) == "static" && !WindowText(control).empty();
    return IsWindowVisible(control) && IsWindowEnabled(control) && !isLabel && id != IDHELP && id != IDC_VIEWER_TREE;
}

// A docked bar is much longer than its buttons.
Rect BusyPart(HWND window) {
    constexpr int longestBar = 520;
    // A client area of 1000 by 30 is cut to 520 by 30, so that most clicks don't land on the empty
    // end.
    return Intersection(ClientRect(window), Rect::Of({longestBar, longestBar}));
}

std::vector<HWND> ControlsOf(HWND window) {
    std::vector<HWND> controls;
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        if (MayBeUsed(control))
            controls.push_back(control);
    return controls;
}

// Key by key, since any key may bring up a message box, which ends the typing.
void TypeKeys(HWND edit, std::string_view text) {
    // Selects the old text, so the first key replaces it. An empty text is typed as a backspace,
    // which clears the field.
    SendMessage(edit, EM_SETSEL, 0, -1);
    for (char key : text.empty() ? "\b" : text)
        if (IsWindowEnabled(GetAncestor(edit, GA_ROOT)))
            Deliver(edit, WM_CHAR, key);
}

}  // namespace

void Narrate(const std::string& action) {
    std::puts(action.c_str());
    // Flushed at once, so that the last action is on record even if the process dies while taking
    // it.
    std::fflush(stdout);
}

void RandomUser::WorkDialog(const Dialog& dialog) {
    Narrate("  in \"" + dialog.Caption() + "\" " + dialog.Message());
    // This pair of controls marks a file dialog, whose name field needs a name from fileNames and
    // not just any text.
    if (dialog.Control(cmb1) && dialog.Control(lst1))
        return WorkFileDialog(dialog);
    const bool leadsToOtherFolders = dialog.Caption().ends_with("Browse folder");
    // Questions can only be answered. Other dialogs are mostly worked control by control, but one
    // time in four they get an answer, so that they don't stay open for long.
    if (!dialog.Message().empty() || leadsToOtherFolders || OneIn(4)) {
        std::vector<int> answers;
        // Consent is listed twice: a box with Yes and No gets Yes two times in three. Buttons that
        // are absent or disabled drop out.
        for (int id : {IDOK, IDOK, IDCANCEL, IDYES, IDYES, IDNO})
            if (dialog.Enabled(id))
                answers.push_back(id);
        // OneOf must not be given an empty list. IDCANCEL is also what Esc sends to a dialog.
        const int answer = answers.empty() ? IDCANCEL : OneOf(answers);
        Narrate(Format("  answer %d", answer));
        return Deliver(dialog.window, WM_COMMAND, answer);
    }
    WorkWindow(dialog.window);
}

void RandomUser::WorkFileDialog(const Dialog& dialog) {
    if (OneIn(4))
        return dialog.Press(IDCANCEL);
    const int filter = Below(SendMessage(dialog.Control(cmb1), CB_GETCOUNT, 0, 0));
    const std::string name = OneOf(fileNames);
    Narrate(Format("  filter %d, file %s", filter, name.c_str()));
    dialog.Select(cmb1, filter);
    // The name is in a combo box in some file dialogs and in a plain edit field in others.
    dialog.Type(dialog.Control(cmb13) ? cmb13 : edt1, name);
    dialog.Press(IDOK);
}

void RandomUser::WorkWindow(HWND window) {
    const std::vector<HWND> controls = ControlsOf(window);
    if (!controls.empty() && !OneIn(6))
        return WorkControl(OneOf(controls));
    const Point point = PointIn(OneIn(5) ? ClientRect(window) : BusyPart(window));
    const UINT press =
        OneOf(std::array{WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN});
    Narrate(Format("  mouse %x on %s at %d,%d", press, ClassOf(window).c_str(), point.x, point.y));
    const UINT release = press == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP;
    // Checked before each message, because the one before may have closed the window or brought up
    // a modal dialog.
    for (UINT message : {UINT{WM_MOUSEMOVE}, press, release})
        if (IsWindow(window) && IsWindowEnabled(GetAncestor(window, GA_ROOT)))
            Deliver(window, message, 0, MAKELPARAM(point.x, point.y));
}

void RandomUser::WorkControl(HWND control) {
    const Dialog parent{GetParent(control)};
    const int id = GetDlgCtrlID(control);
    const std::string kind = ClassOf(control);
    const auto narrate = [&](const std::string& value) {
        Narrate(Format("  %s %d %s", kind.c_str(), id, value.c_str()));
    };
    const auto ask = [=](UINT message) { return static_cast<int>(SendMessage(control, message, 0, 0)); };
    const auto tell = [=](WORD notification) {
        // The control may be gone by now, as an earlier message can close its dialog.
        if (IsWindow(control))
            Deliver(parent.window, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(control));
    };

    // Group boxes share the button class but have nothing to press.
    if (kind == "button" && (GetWindowLong(control, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) {
        narrate(WindowText(control));
        parent.Press(id);
    } else if (kind == "edit" && !(GetWindowLong(control, GWL_STYLE) & ES_READONLY)) {
        const char* const text = OneOf(typedTexts);
        narrate(text);
        TypeKeys(control, text);
    } else if (kind == "combobox" && ask(CB_GETCOUNT) > 0) {
        const int index = Below(ask(CB_GETCOUNT));
        narrate(std::to_string(index));
        parent.Select(id, index);
    } else if (kind == "listbox") {
        const int index = Below(ask(LB_GETCOUNT));
        narrate(std::to_string(index));
        SendMessage(control, LB_SETCURSEL, index, 0);
        // LB_SETCURSEL does not notify the parent as a user's click does, so the notice is sent by
        // hand. In an empty list the index is 0 and nothing is selected, but the notice still goes
        // out.
        tell(LBN_SELCHANGE);
    } else if (kind == LowerCase(TRACKBAR_CLASS)) {
        const int low = ask(TBM_GETRANGEMIN), high = ask(TBM_GETRANGEMAX);
        // Favours the ends, where mistakes are likely. For 0 to 100, each end has one chance in
        // four, and the rest falls in 0 to 99.
        const int position = OneOf(std::array{low, high, low + Below(high - low), low + Below(high - low)});
        narrate(std::to_string(position));
        parent.Slide(id, position);
    } else if (kind == LowerCase(WC_TABCONTROL)) {
        const int index = Below(ask(TCM_GETITEMCOUNT));
        narrate(std::to_string(index));
        // Unlike TCM_SETCURSEL, this notifies the parent, so the page really changes.
        Deliver(control, TCM_SETCURFOCUS, index);
    } else if (kind == LowerCase(WC_TREEVIEW)) {
        const int index = Below(ask(TVM_GETCOUNT));
        narrate(std::to_string(index));
        HTREEITEM item = TreeView_GetRoot(control);
        // The count includes items under collapsed branches, which this walk passes over. It may
        // therefore run off the end and leave a null item, which clears the selection.
        for (int i = 0; i < index; ++i)
            item = TreeView_GetNextVisible(control, item);
        Deliver(control, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    } else if (kind == LowerCase(WC_LISTVIEW)) {
        const int index = Below(ask(LVM_GETITEMCOUNT));
        narrate(std::to_string(index));
        ListView_SetItemState(control, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else if (kind == "scrollbar") {
        // The requests below SB_THUMBPOSITION, 0 to 3, are line and page steps, which need no
        // thumb position.
        const int request = Below(SB_THUMBPOSITION);
        narrate(std::to_string(request));
        Deliver(parent.window, GetWindowLong(control, GWL_STYLE) & SBS_VERT ? WM_VSCROLL : WM_HSCROLL, request,
                reinterpret_cast<LPARAM>(control));
    } else if (kind == "static") {
        // A label or a picture lets a click through to its parent.
        const Point point = PointIn(WindowRect(control));
        // The point was drawn in screen coordinates, but the parent expects its own.
        POINT inParent{point.x, point.y};
        ScreenToClient(parent.window, &inParent);
        narrate(Format("%ld,%ld", inParent.x, inParent.y));
        if (GetWindowLong(control, GWL_STYLE) & SS_NOTIFY)
            tell(STN_CLICKED);
        else
            Click(parent.window, {inParent.x, inParent.y});
    } else if (IsEditorWindow(control) || kind == "#32770") {
        // A nested window or child dialog is worked like any other, down to its own controls.
        WorkWindow(control);
    }
}
