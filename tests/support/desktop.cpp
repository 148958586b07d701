/*
 * Sends messages to windows of other threads and processes and keeps a record of each until its
 * handler has answered. Deliver files the record, sends the message and pumps its own queue
 * through WaitUntil until the program is at rest. The simulated mouse messages, Press, Select and
 * Slide go through it, so a test can take its next step when they return. The X functions instead
 * run shell commands on the host and match the X ids in the output with window handles. The
 * records have no lock and answers arrive on the sending thread, so delivering and waiting belong
 * on one thread.
 */
#include "tests/support/desktop.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/support/host.h"

namespace {

constexpr ULONGLONG patience = 60'000, hurried = 2'000;  // milliseconds
constexpr char dialogClass[] = "#32770";
constexpr int messageBoxIconId = stc1, messageBoxTextId = 0xFFFF;

// A test in which a wait has run out has failed; its later waits are kept short, so that it ends soon.
const testing::TestInfo* testThatRanOut = nullptr;

DWORD ThreadOf(HWND window) {
    return GetWindowThreadProcessId(window, nullptr);
}

DWORD ProcessOf(HWND window) {
    // Stays 0 for a window that has gone, so that such a window matches no real process.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::vector<HWND> DialogsOf(DWORD process, DWORD thread) {
    std::vector<HWND> dialogs = VisibleWindows(process, dialogClass);
    std::erase_if(dialogs, [=](HWND dialog) { return ThreadOf(dialog) != thread; });
    return dialogs;
}

// A message that was delivered and whose handler has not returned yet.
struct Delivery {
    DWORD process = 0, thread = 0;
    // The handle keeps referring to this thread after it has ended, when its id could already
    // belong to another one.
    KernelHandle threadHandle;
    // Those of its thread when it was sent. A dialog that opens after them holds the handler up until it is answered.
    std::vector<HWND> dialogsBefore;

    // If dialog A was open at the time of sending and the handler opens B, B is not in
    // dialogsBefore and the delivery is at rest. Once B is answered and disappears, the delivery
    // counts as busy again until its handler returns or opens something else.
    bool IsAtRest() const {
        if (WaitForSingleObject(threadHandle.get(), 0) == WAIT_OBJECT_0)
            return true;  // it will never be answered
        return std::ranges::any_of(DialogsOf(process, thread), [&](HWND dialog) {
            return std::ranges::find(dialogsBefore, dialog) == dialogsBefore.end();
        });
    }
};

// An entry outlives its Deliver call when the handler stops at a dialog, so the next Settle waits
// for that older work as well. The key is a running number, which OnAnswered can look up without
// relying on an address inside the map.
std::map<ULONG_PTR, Delivery> unanswered;
ULONG_PTR deliveries = 0;

void CALLBACK OnAnswered(HWND, UINT, ULONG_PTR delivery, LRESULT) {
    unanswered.erase(delivery);
}

// Waits for all open deliveries, not just the latest. With none left the condition is true at
// once.
void Settle() {
    const auto atRest = [] {
        return std::ranges::all_of(unanswered, [](const auto& entry) { return entry.second.IsAtRest(); });
    };
    EXPECT_TRUE(WaitUntil(atRest)) << "the program hangs";
}

void SendButtonMessage(HWND window, UINT message, WPARAM buttons, Point point) {
    Deliver(window, message, buttons, MAKELPARAM(point.x, point.y));
}

// Imitates what a control tells its parent: the id in the low word, the notification in the high
// word and the control's handle in lparam.
void Notify(const Dialog& dialog, int id, WORD notification) {
    Deliver(dialog.window, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(dialog.Control(id)));
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test to compare, and the full minute applies. The next
    // test gets the full minute again too, since its pointer differs from the one noted.
    const ULONGLONG deadline = GetTickCount64() + (test && test == testThatRanOut ? hurried : patience);
    for (;;) {
        // Answers to Deliver arrive while this thread looks at its queue.
        for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessage(&message);
        // The condition is tried before the deadline is looked at, so it is tested at least once,
        // and once more after a sleep that overran.
        if (condition())
            return true;
        if (GetTickCount64() > deadline) {
            testThatRanOut = test;
            return false;
        }
        // Wakes early for a message, and after 5 milliseconds at the latest, because most
        // conditions come true without any message to this thread.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void Deliver(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const DWORD process = ProcessOf(window), thread = ThreadOf(window);
    const ULONG_PTR delivery = ++deliveries;
    // The record must exist before the message goes out. A list of dialogs taken afterwards could
    // already contain one that the handler opened, and the delivery would then never seem to be at
    // rest.
    unanswered[delivery] = {process, thread, KernelHandle(OpenThread(SYNCHRONIZE, FALSE, thread)),
                            DialogsOf(process, thread)};
    if (SendMessageCallback(window, message, wparam, lparam, OnAnswered, delivery))
        return Settle();
    // No answer will come for a message that was not sent, and a record left behind would make
    // later calls to Settle run out of time.
    unanswered.erase(delivery);
    ADD_FAILURE() << "no window to take message " << message;
}

LRESULT SendWithBuffer(HWND window, UINT message, WPARAM wparam, std::span<uint8_t> buffer,
                       const std::function<void(uintptr_t remote)>& prepare) {
    const KernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, ProcessOf(window)));
    void* const remote = VirtualAllocEx(process.get(), nullptr, buffer.size(), MEM_COMMIT, PAGE_READWRITE);
    // Runs between the allocation and the copy: it needs the remote address, and the pointers it
    // writes into the local buffer must be there before that is copied across.
    if (prepare)
        prepare(reinterpret_cast<uintptr_t>(remote));
    WriteProcessMemory(process.get(), remote, buffer.data(), buffer.size(), nullptr);
    // Unlike Deliver, this blocks without a time limit until the handler returns, so it does not
    // suit a message that opens a dialog.
    const LRESULT result = SendMessage(window, message, wparam, reinterpret_cast<LPARAM>(remote));
    // The answer overwrites the caller's buffer. Pointers in it still hold addresses of the other
    // process and must not be followed here.
    ReadProcessMemory(process.get(), remote, buffer.data(), buffer.size(), nullptr);
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    return result;
}

std::vector<std::string> TreeItemTexts(HWND tree) {
    std::vector<std::string> texts;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        // The item and the space for its text travel in one block, so the text lies at the block's
        // remote address plus its offset in the structure. After the call it is read from
        // query.text, not through pszText. Texts are cut to 255 characters and the terminating
        // null.
        struct {
            TVITEM item;
            char text[256];
        } query{{.mask = TVIF_TEXT, .hItem = item, .cchTextMax = sizeof query.text}, ""};
        SendWithBuffer(tree, TVM_GETITEM, 0, BufferOf(query), [&](uintptr_t remote) {
            query.item.pszText = reinterpret_cast<char*>(remote + offsetof(decltype(query), text));
        });
        texts.emplace_back(query.text);
    }
    return texts;
}

void ParkPointer() {
    // The last pixel at the bottom right: (1279, 1023) on a screen of 1280 by 1024.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

void Click(HWND window, Point point) {
    Drag(window, {point});
}

void ClickOnScreen(Point point, int times) {
    EXPECT_TRUE(RunOnHost(Format("xdotool mousemove %d %d click --repeat %d 1", point.x, point.y, times)));
}

void ClickOnScreen(HWND window, Point point, int times) {
    // Client coordinates become screen coordinates here, as xdotool counts from the corner of the
    // screen.
    POINT screen{point.x, point.y};
    ClientToScreen(window, &screen);
    ClickOnScreen({screen.x, screen.y}, times);
}

void PressKey(const std::string& key) {
    EXPECT_TRUE(RunOnHost("xdotool key " + key));
}

void RightClick(HWND window, Point point) {
    SendButtonMessage(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    SendButtonMessage(window, WM_RBUTTONUP, 0, point);
}

void Drag(HWND window, const std::vector<Point>& path) {
    // The path needs at least one point. For {A, B} the window gets a move to A, a press at A, a
    // move to B with the button held and a release at B; a single point leaves out the held move,
    // which makes a click.
    SendButtonMessage(window, WM_MOUSEMOVE, 0, path.front());
    SendButtonMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, path.front());
    for (Point point : std::span(path).subspan(1))
        SendButtonMessage(window, WM_MOUSEMOVE, MK_LBUTTON, point);
    SendButtonMessage(window, WM_LBUTTONUP, 0, path.back());
}

Dib ScreenPixels(HWND window, Rect area) {
    POINT origin{area.x, area.y};
    ClientToScreen(window, &origin);
    Dib dib = Dib::Allocate(area.width, area.height, 24);
    void* bits = nullptr;
    // The bitmap is made from the header of dib, so both have the same row order and padding and
    // the bits can be copied in one piece.
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, dib.header.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    // The source is the screen and not the window, so anything that covers the area is in the
    // picture.
    BitBlt(BitmapDC(bitmap.get()), 0, 0, area.width, area.height, WindowDC(nullptr), origin.x, origin.y, SRCCOPY);
    std::memcpy(dib.bits.data(), bits, dib.bits.size());
    return dib;
}

std::vector<HWND> VisibleWindows(DWORD process, const std::string& className) {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) CALLBACK {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    // EnumWindows goes from the top down, and erasing keeps that order, which OpenDialog relies on
    // to find the topmost dialog.
    std::erase_if(windows, [&](HWND window) {
        return !IsWindowVisible(window) || ProcessOf(window) != process ||
               (!className.empty() && ClassName(window) != className);
    });
    return windows;
}

namespace {

// The X window that Wine shows a top-level window in.
unsigned long XWindowOf(HWND window) {
    return reinterpret_cast<ULONG_PTR>(GetProp(window, "__wine_x11_whole_window"));
}

std::map<unsigned long, HWND> TopLevelWindowsByXWindow() {
    std::map<unsigned long, HWND> byXWindow;
    EnumWindows(
        [](HWND window, LPARAM map) CALLBACK {
            (*reinterpret_cast<std::map<unsigned long, HWND>*>(map))[XWindowOf(window)] = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&byXWindow));
    return byXWindow;
}

std::string HostOutput(const std::string& command) {
    char folder[MAX_PATH], file[MAX_PATH];
    GetTempPath(sizeof folder, folder);
    GetTempFileName(folder, "kv", 0, file);
    // The redirection belongs to the last command only, so callers with several commands put them
    // in parentheses. A command that exits with an error fails the test.
    EXPECT_TRUE(RunOnHost(command + " >'" + HostPath(file) + "'")) << command;
    const Bytes output = ReadBytes(file);
    DeleteFile(file);
    return {output.begin(), output.end()};
}

}  // namespace

std::vector<HWND> StackedWindows() {
    const std::map<unsigned long, HWND> byXWindow = TopLevelWindowsByXWindow();
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0xc00001, 0xc00005", from the bottom up.
    const std::string list = HostOutput("xprop -root _NET_CLIENT_LIST_STACKING");
    // The list runs from the bottom up, so each window found is put in front: 0xc00001, 0xc00005
    // gives 0xc00005 first. Ids without a window of the system are left out.
    std::vector<HWND> windows;
    for (size_t at = list.find("0x"); at != std::string::npos; at = list.find("0x", at + 2))
        if (const auto known = byXWindow.find(std::strtoul(&list[at], nullptr, 16)); known != byXWindow.end())
            windows.insert(windows.begin(), known->second);
    return windows;
}

HWND KeyboardWindow() {
    const std::map<unsigned long, HWND> byXWindow = TopLevelWindowsByXWindow();
    // xdotool fails when the window that it finds goes as it looks at it; the keys are then unknown for a moment.
    const std::string keys = HostOutput("(xdotool getwindowfocus 2>/dev/null || true)");
    // xdotool prints the id in decimal, while xprop prints it in hexadecimal.
    const auto known = byXWindow.find(std::strtoul(keys.c_str(), nullptr, 10));
    return known == byXWindow.end() ? nullptr : known->second;
}

Rect ScreenRectOf(HWND window) {
    // "  Absolute upper-left X:  0", then Y, then the relative ones, then "  Width: 1280" and "  Height: 1004".
    const std::string info = HostOutput(Format("xwininfo -id %lu", XWindowOf(window)));
    // A label that is not in the output gives -1. The blanks between label and number are skipped
    // by atoi.
    const auto value = [&](const char* label) {
        const size_t at = info.find(label);
        return at == std::string::npos ? -1 : std::atoi(&info[at + std::strlen(label)]);
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:")};
}

Screen LookAtScreen() {
    const std::map<unsigned long, HWND> byXWindow = TopLevelWindowsByXWindow();
    // A line for each window from the bottom up, "0xc00005 _NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE", and one more,
    // "keys 12582917".
    const std::string lines = HostOutput(
        "(list=$(xprop -root _NET_CLIENT_LIST_STACKING); for id in $(echo \"${list#*#}\" | tr , ' '); do "
        "echo \"$id $(xprop -id $id _NET_WM_STATE)\"; done; echo \"keys $(xdotool getwindowfocus 2>/dev/null)\")");
    Screen screen;
    for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = lines.substr(start, end - start);
        if (line.starts_with("keys ")) {
            // When xdotool prints nothing, the line ends after the blank and the number becomes 0.
            screen.keys = std::strtoul(&line[5], nullptr, 10);
        } else if (line.starts_with("0x")) {
            ScreenWindow entry{std::strtoul(line.c_str(), nullptr, 16)};
            const auto known = byXWindow.find(entry.id);
            // Windows of other programs stay in the list with a null handle, so their place in the
            // stack can still be seen.
            entry.window = known == byXWindow.end() ? nullptr : known->second;
            entry.keptOnTop = line.find("_NET_WM_STATE_ABOVE") != std::string::npos;
            entry.minimized = line.find("_NET_WM_STATE_HIDDEN") != std::string::npos;
            screen.stacked.insert(screen.stacked.begin(), entry);
        }
    }
    return screen;
}

bool KeptOnTop(HWND window) {
    return HostOutput(Format("xprop -id %lu _NET_WM_STATE", XWindowOf(window))).find("_NET_WM_STATE_ABOVE") !=
           std::string::npos;
}

std::string Dialog::Caption() const {
    return WindowText(window);
}

std::string Dialog::Text(int id) const {
    return ControlText(window, id);
}

bool Dialog::IsMessageBox() const {
    // Any dialog's unnumbered labels share the text's id, but only a box has the icon's.
    return ClassName(window) == dialogClass && Control(messageBoxIconId);
}

std::string Dialog::Message() const {
    return IsMessageBox() ? Text(messageBoxTextId) : "";
}

bool Dialog::Checked(int id) const {
    return IsChecked(window, id);
}

void Dialog::Press(int id) const {
    // A failed assertion leaves only this method, and the caller goes on unless it checks, as
    // Close does.
    ASSERT_TRUE(Enabled(id)) << "button " << id << " of \"" << Caption() << "\" is missing or disabled";
    // BM_CLICK depends on the focus and on the mouse, so this does by hand what a click does.
    const HWND button = Control(id);
    const LONG kind = GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK;
    // The new state is set before the notification, so that the handler finds it when it reads the
    // box.
    if (kind == BS_AUTOCHECKBOX)
        SetChecked(window, id, !Checked(id));
    if (kind == BS_AUTORADIOBUTTON) {
        // The search goes round the group and comes back to the button. With A, B and C in a
        // group, pressing B clears C, then A, and B is set at the end. Controls that are not radio
        // buttons are left alone.
        for (HWND other = GetNextDlgGroupItem(window, button, FALSE); other && other != button;
             other = GetNextDlgGroupItem(window, other, FALSE))
            if (SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        SetChecked(window, id, true);
    }
    Notify(*this, id, BN_CLICKED);
}

void Dialog::Type(int id, const std::string& text) const {
    ASSERT_TRUE(Enabled(id)) << "edit " << id << " of \"" << Caption() << "\" is missing or disabled";
    SetControlText(window, id, text);
}

void Dialog::Select(int comboId, int index) const {
    // Answers with the index it has set, or with an error for one beyond the list. It does not
    // notify the dialog, so both notifications of a user's choice are sent by hand.
    ASSERT_EQ(SendMessage(Control(comboId), CB_SETCURSEL, index, 0), index) << "list " << comboId;
    Notify(*this, comboId, CBN_SELENDOK);
    Notify(*this, comboId, CBN_SELCHANGE);
}

void Dialog::Slide(int trackbarId, int position) const {
    ASSERT_TRUE(Enabled(trackbarId)) << "trackbar " << trackbarId << " is missing or disabled";
    SetTrackbarPosition(window, trackbarId, position);
    // Setting the position by message does not tell the parent, so the end of the movement is
    // reported separately.
    Deliver(window, WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(Control(trackbarId)));
}

void Dialog::Close(int id) const {
    ASSERT_NO_FATAL_FAILURE(Press(id));
    // A dialog that asks a question first is disabled until that is answered.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window) || !IsWindowEnabled(window); }))
        << '"' << Caption() << "\" stays open";
    // While the dialog was visible, the delivery that had opened it counted as at rest, so Press
    // could return before that work went on. Now that the dialog is hidden or disabled, this waits
    // for the rest of it.
    Settle();
}

void Dialog::ChooseFile(const std::string& name) const {
    // Some file dialogs take the name in a combo box and others in a plain edit field.
    Type(Control(cmb13) ? cmb13 : edt1, name);
    Close(IDOK);
}

Dialog OpenDialog(DWORD process) {
    // A dialog that has opened another modal one is disabled, so the enabled one is the one that
    // waits for an answer.
    for (HWND window : VisibleWindows(process, dialogClass))
        if (IsWindowEnabled(window) && !IsIconic(window))
            return {window};
    return {};
}

Dialog WaitForDialog(DWORD process, const std::string& caption) {
    Dialog found;
    // The first match from the top is kept. An empty caption is found in every title and so
    // accepts any enabled dialog.
    const auto search = [&] {
        for (HWND window : VisibleWindows(process, dialogClass))
            if (!found && IsWindowEnabled(window) && WindowText(window).find(caption) != std::string::npos)
                found = {window};
        return static_cast<bool>(found);
    };
    EXPECT_TRUE(WaitUntil(search)) << "no dialog \"" << caption << "\"; open is \"" << OpenDialog(process).Caption()
                                   << "\" " << OpenDialog(process).Message();
    return found;
}

Dialog WaitForMessageBox(DWORD process) {
    Dialog box;
    // A box is recognised by its text, so one with an empty text would not end the wait.
    EXPECT_TRUE(WaitUntil([&] { return !(box = OpenDialog(process)).Message().empty(); })) << "no message box";
    return box;
}

void CancelDialogs(DWORD process) {
    // The condition runs every few milliseconds, and a dialog needs time to close. Remembering the
    // last one asked keeps it from getting the same answer again and again.
    HWND asked = nullptr;
    const auto cancelled = [&] {
        const Dialog open = OpenDialog(process);
        if (open && open.window != asked) {
            asked = open.window;
            // A box with only Yes and No gets No. One with a Cancel button gets Cancel, and so
            // does one with neither, such as a box with just OK.
            const int answer = open.Control(IDCANCEL) || !open.Control(IDNO) ? IDCANCEL : IDNO;
            // Posted, because this runs inside a wait, and Deliver would start another wait within
            // it.
            PostMessage(open.window, WM_COMMAND, answer, 0);
        }
        return VisibleWindows(process, dialogClass).empty();
    };
    EXPECT_TRUE(WaitUntil(cancelled)) << "\"" << OpenDialog(process).Caption() << "\" stays open";
}

Process::Process(const std::string& program, const std::string& arguments, const std::string& folder) {
    // CreateProcess may write to its command line, so it needs a string of its own. The quotes
    // keep a program path with blanks in one piece.
    std::string commandLine = '"' + program + "\" " + arguments;
    STARTUPINFO startup{sizeof startup};
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcess(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                              &startup, &process))
        << "cannot start " << program;
    CloseHandle(process.hThread);
    // If the start failed, the handle is null. Running is then false, and WaitForExit returns no
    // code instead of waiting.
    handle.reset(process.hProcess);
    id = process.dwProcessId;
}

Process::~Process() {
    // Has no effect on a program that has already ended. Termination is only requested here, so
    // the wait that follows makes sure that the process is gone.
    TerminateProcess(Handle(), EXIT_FAILURE);
    WaitForExit();
}

std::optional<DWORD> Process::WaitForExit() const {
    DWORD code = 0;
    // Running out of time gives an empty result without failing the test, so the caller has to
    // check for it.
    if (!WaitUntil([this] { return !Running(); }) || !GetExitCodeProcess(Handle(), &code))
        return std::nullopt;
    return code;
}
