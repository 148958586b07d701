#include <gtest/gtest.h>

#include "tests/support/desktop.h"
#include "tests/support/host.h"
#include "tests/support/message_log.h"
#include "tests/support/progress_log.h"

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
    return RUN_ALL_TESTS();
}
