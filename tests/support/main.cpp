#include <gtest/gtest.h>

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

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLogs);
    return RUN_ALL_TESTS();
}
