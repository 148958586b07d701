/*
 * Calls ZelMessages with message numbers and checks the boxes that come of them. The first test
 * answers a real box on the desktop, while the second collects the texts in a MessageLog.
 */
#include "libs/msgtext/msgtext.h"

#include <gtest/gtest.h>

#include "tests/support/desktop.h"
#include "tests/support/message_log.h"

namespace {

TEST(NumberedMessage, ShowsTheCallersButtonsAndReturnsTheAnswer) {
    // The call returns only once its box is answered, so it runs apart from the test, which closes
    // the box and then collects the result.
    UserCall answer([] { return ZelMessages(nullptr, 9004, nullptr, MB_YESNO); });
    const Dialog box = WaitForMessageBox(GetCurrentProcessId());
    EXPECT_EQ(box.Caption(), "Korvelt - message");
    EXPECT_EQ(box.Message(), "Do you want to save a current image?");
    box.Close(IDNO);
    EXPECT_EQ(answer.Get(), IDNO);
}

TEST(NumberedMessage, JoinsTheExtraTextWithinItsLimit) {
    MessageLog messages("msgtext.dll");
    const auto shown = [&](UINT id, const char* extra = nullptr) {
        ZelMessages(nullptr, id, extra, MB_OK);
        return messages.Take();
    };
    EXPECT_EQ(shown(8000, "C:\\%s.bmp"), "Unable to open the file\nC:\\%s.bmp");
    // The first line has 27 characters with its newline, and 27 + 272 = 299, which leaves room for
    // a terminator in 300.
    EXPECT_EQ(shown(8012, std::string(5000, 'x').c_str()), "Error, while saving a file\n" + std::string(272, 'x'));
    for (UINT id = 7999; id <= 9011; ++id)
        EXPECT_EQ(!shown(id).empty(), (8000 <= id && id <= 8014 && id != 8008) || (9000 <= id && id <= 9010)) << id;
}

}  // namespace
