// The box that gathers libtiff's messages, as the reader and the writer use it.
#include <gtest/gtest.h>

#include "codecs/tiffcodec/tiff_stream.h"
#include "common/win/files.h"
#include "tests/support/message_log.h"

namespace {

// libtiff complains of each, as a file that is no TIFF.
bool OpenJunk() {
    const std::string junk = "no TIFF at all";
    TiffStream stream{.source = TextBytes(junk)};
    return static_cast<bool>(OpenTiff(stream, "junk.tif"));
}

TEST(TiffMessages, OneMadeInsideAnotherHandsTheGatheringBack) {
    MessageLog messages(nullptr);
    {
        const TiffMessages outer;
        {
            const TiffMessages inner;
            EXPECT_FALSE(OpenJunk());
        }
        const std::string innerBox = messages.Take();
        EXPECT_FALSE(innerBox.empty());
        EXPECT_EQ(innerBox.find('|'), std::string::npos) << innerBox;

        EXPECT_FALSE(OpenJunk());
        EXPECT_FALSE(OpenJunk());
        EXPECT_EQ(messages.Take(), "");
    }
    EXPECT_TRUE(messages.Take().ends_with("\n\nThere was 1 more message about this file."));
}

}  // namespace
