#include <gtest/gtest.h>

#include "tests/support/desktop.h"
#include "tests/support/host.h"
#include "tests/support/message_log.h"
#include "tests/support/progress_log.h"
#include "tests/support/thread_census.h"

namespace {

// The tests of a program may run in one process, and each starts from empty logs, whatever the one before left there.
class FreshLogs : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        TakeProgressLog();
        ForgetMessages();
    }
};

// A box on the tests' own thread would wait for an answer that nobody gives: a test that expects one notes it in a
// MessageLog, or makes the call that shows it on a thread of its own, as a UserCall. So any other ends the test.
// Looks at each once it has its text.
LRESULT CALLBACK StopAtMessageBoxes(int code, WPARAM wparam, LPARAM lparam) {
    const auto& handled = *reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (const Dialog box{handled.hwnd}; code == HC_ACTION && handled.message == WM_INITDIALOG && box.IsMessageBox())
        StopTest("a message box that no test expects: \"" + box.Caption() + "\" " + box.Message());
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLogs);
    SetWindowsHookEx(WH_CALLWNDPROCRET, StopAtMessageBoxes, nullptr, GetCurrentThreadId());
    const int failed = RUN_ALL_TESTS();
    // 32-bit Wine ends a process by signalling its other threads, and one that is still starting or ending takes the
    // signal where it cannot, so that the process dies of SIGSEGV or SIGKILL after its tests have passed. GoogleTest
    // starts such a thread when a thread first keeps a value of its own, a SCOPED_TRACE for one, to watch for its end.
    WaitForOtherThreadsToSettle();
    return failed;
}
