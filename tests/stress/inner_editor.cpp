/*
 * Runs the editor on a second thread and hands it work from the test's thread through window
 * messages. Commands go to the frame window, and closures go to a hidden window that the editor's
 * thread creates, because a window's messages are handled on the thread that made it. SetUp
 * returns once the editor answers; TearDown empties it, closes it and joins the thread.
 */
#include "tests/stress/inner_editor.h"

#include <memory>

#include "app/shell/frame/frame.h"
#include "app/shell/frame/startup.h"
#include "tests/stress/invariants.h"

namespace {

using Work = std::function<void()>;

// Runs on the editor's thread whatever is sent to it.
HWND errandWindow;

LRESULT CALLBACK RunErrand(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_APP)
        return DefWindowProc(window, message, wparam, lparam);
    // Frees the closure from OnEditorThread, which can't do so itself: it may return while the
    // work is still waiting for an answer.
    const std::unique_ptr<Work> work(reinterpret_cast<Work*>(lparam));
    (*work)();
    return 0;
}

void RunEditorWithErrands() {
    // Must come before RunEditor, which keeps this thread until the editor closes.
    errandWindow = CreateWindow("static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtr(errandWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RunErrand));
    RunEditor("");
}

}  // namespace

void InnerEditorTest::SetUp() {
    ASSERT_TRUE(RunOnHost("cp -r '" PROGRAM_FOLDER "/.' ."));
    ParkPointer();
    editor = std::thread(RunEditorWithErrands);
    ASSERT_TRUE(WaitUntil([] { return !VisibleWindows(GetCurrentProcessId(), "KORVELT").empty(); }));
    // The window may show before startup is over. WM_NULL does nothing, but its delivery waits for
    // the editor's thread.
    Deliver(frameWindow, WM_NULL);
}

void InnerEditorTest::TearDown() {
    // An editor in an unknown state may never close.
    if (HasFailure())
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    DiscardImages();
    // Posted, not delivered, since the join below does the waiting.
    PostMessage(frameWindow, WM_CLOSE, 0, 0);
    editor.join();
}

void InnerEditorTest::OnEditorThread(Work work) {
    Deliver(errandWindow, WM_APP, 0, reinterpret_cast<LPARAM>(new Work(std::move(work))));
}

void InnerEditorTest::Command(WORD command) {
    Deliver(frameWindow, WM_COMMAND, command);
}

void InnerEditorTest::CheckInvariants() {
    // Looked up on the test's thread before the work is sent. With a dialog open a command is only
    // half done, so only the images are checked.
    OnEditorThread([atRest = !WaitingDialog()] {
        CheckImages();
        if (atRest)
            CheckEditorAtRest();
    });
}

void InnerEditorTest::DiscardImages() {
    Command(IDM_CLOSE_ALL);
    for (Dialog question; !HasFailure() && (question = WaitingDialog());)
        question.Close(IDNO);
}
