/*
 * Sends messages through a small table to see which record answers and what happens when none
 * does.
 */
#include "common/dispatch/dispatch.h"

#include <gtest/gtest.h>

namespace {

template <LRESULT base>
LRESULT CmdAnswer(HWND, WORD command, WORD notification, HWND) {
    return base + command + notification;
}

constexpr CMD rgcmdTest[] = {{5, CmdAnswer<100>}, {{4, 6}, CmdAnswer<200>}};
constexpr CMDI cmdiTest{rgcmdTest};
constexpr MSD rgmsdTest[] = {{WM_COMMAND, MsgCommand<cmdiTest>}};
constexpr MSDI msdiTest{rgmsdTest, edwpWindow};

}  // namespace

TEST(Dispatch, TakesTheFirstRecordOrTheDefault) {
    const auto command = [](WORD id) { return DispMessage(&msdiTest, nullptr, WM_COMMAND, MAKEWPARAM(id, 10), 0); };
    // Command 5 fits both records and the first wins: 100 + 5 + 10 = 115. Command 6 fits only the
    // range: 200 + 6 + 10 = 216.
    EXPECT_EQ(command(5), 115);
    EXPECT_EQ(command(6), 216);
    EXPECT_EQ(command(7), 0);

    const HWND window = CreateWindow("static", "four", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The table has no record for this message, so the window's own procedure answers with the
    // length of "four".
    EXPECT_EQ(DispMessage(&msdiTest, window, WM_GETTEXTLENGTH, 0, 0), 4);
}
