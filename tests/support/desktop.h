// Works the windows of another program, or of another thread, as a user would. Everything here waits on conditions,
// and fails the test if one does not come true within a minute. Once a wait has failed, the test's later ones give up
// within seconds.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "common/pixels/dib.h"
#include "common/win/guards.h"

[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Sends a message and returns when the program has dealt with it, or has stopped to ask something in a dialog. When
// the message answers such a dialog, the work that was waiting for the answer is waited for too.
void Deliver(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

template <typename Record>
std::span<uint8_t> BufferOf(Record& record) {
    return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

// For a message of a common control whose lparam points to a buffer, which the system does not carry across processes.
// `prepare` learns where the buffer lies in the other process, for pointers into it.
LRESULT SendWithBuffer(HWND window, UINT message, WPARAM wparam, std::span<uint8_t> buffer,
                       const std::function<void(uintptr_t remote)>& prepare = {});
// The texts of a tree view's top-level items, in order.
std::vector<std::string> TreeItemTexts(HWND tree);

inline Point Middle(Rect area) {
    return area.Origin() + Point{area.width / 2, area.height / 2};
}

// Moves the real pointer to where nothing answers to it.
void ParkPointer();

// The left mouse button, at points of the window's client area.
void Click(HWND window, Point point);
void RightClick(HWND window, Point point);
void Drag(HWND window, const std::vector<Point>& path);

// The mouse and the keyboard by way of the X server, as a person's: unlike the others here, these reach the window
// manager too, which raises and activates windows as they are clicked, and each click happens where it is meant to,
// while a cursor that the system's queue has moved may still be reported at an earlier place. The point is on the
// screen or in the window's client area, and whatever is on top there is clicked; a key has its X name, such as "F7".
void ClickOnScreen(Point point, int times = 1);
void ClickOnScreen(HWND window, Point point, int times = 1);
void PressKey(const std::string& key);

// What the screen shows of a part of the window's client area, in 24 bits.
Dib ScreenPixels(HWND window, Rect area);

// A process's top-level windows that are visible, from the top down.
std::vector<HWND> VisibleWindows(DWORD process, const std::string& className = "");

// The screen's top-level windows as the window manager stacks them, from the top down, and whether it keeps a window
// above all others. A window manager raises a window that is clicked, so the system may hold another order.
std::vector<HWND> StackedWindows();
bool KeptOnTop(HWND window);
// Where the X server shows a top-level window: the part of it that the window manager's frame surrounds.
Rect ScreenRectOf(HWND window);
// The top-level window that the keys go to, as the X server has it: null while they go to none of the system's, such as
// the window manager's own.
HWND KeyboardWindow();

// One look at the X server: the windows that the window manager stacks, from the top down, each with the system's
// window that it shows (null for another program's) and whether it is kept above others; and the window with the keys,
// 0 if none has them.
struct ScreenWindow {
    unsigned long id = 0;
    HWND window = nullptr;
    bool keptOnTop = false, minimized = false;
};
struct Screen {
    std::vector<ScreenWindow> stacked;
    unsigned long keys = 0;
};
Screen LookAtScreen();

// A dialog, a message box or any other window with controls.
struct Dialog {
    HWND window = nullptr;

    explicit operator bool() const { return window != nullptr; }
    HWND Control(int id) const { return GetDlgItem(window, id); }
    std::string Caption() const;
    std::string Text(int id) const;
    bool IsMessageBox() const;
    // The text of a message box; empty for any other dialog.
    std::string Message() const;
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)); }
    bool Checked(int id) const;

    void Press(int id) const;
    void Type(int id, const std::string& text) const;
    void Select(int comboId, int index) const;
    void Slide(int trackbarId, int position) const;
    // Presses a button that ends the dialog.
    void Close(int id = IDOK) const;
    // Gives a file dialog a name and accepts it.
    void ChooseFile(const std::string& name) const;
};

// The dialog of a process that is waiting for the user now, if any.
Dialog OpenDialog(DWORD process);
// Waits for one whose caption contains this text.
Dialog WaitForDialog(DWORD process, const std::string& caption = "");
Dialog WaitForMessageBox(DWORD process);
// Cancels every dialog of the process, from the one that waits for the user down to the first.
void CancelDialogs(DWORD process);

// Runs a call that waits for the user, such as a library's modal dialog, on a thread of its own. Whatever dialog it
// has left open is cancelled at the end, so that a check that fails cannot keep the test waiting for an answer.
template <typename Result>
class UserCall : Pinned {
public:
    template <typename Call>
    explicit UserCall(Call call) : result(std::async(std::launch::async, std::move(call))) {}
    ~UserCall() { CancelDialogs(GetCurrentProcessId()); }

    // What the call returned. Fails the test if it does not return.
    Result Get() {
        if (WaitUntil([this] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
            return result.get();
        ADD_FAILURE() << "the call does not return";
        return {};
    }

private:
    std::future<Result> result;
};

template <typename Call>
UserCall(Call) -> UserCall<std::invoke_result_t<Call>>;

// A running program, which is killed if it is still there at the end.
class Process : Pinned {
public:
    Process(const std::string& program, const std::string& arguments, const std::string& folder);
    ~Process();

    DWORD Id() const { return id; }
    HANDLE Handle() const { return handle.get(); }
    bool Running() const { return WaitForSingleObject(Handle(), 0) == WAIT_TIMEOUT; }
    // The exit code.
    std::optional<DWORD> WaitForExit() const;

private:
    KernelHandle handle;
    DWORD id = 0;
};
