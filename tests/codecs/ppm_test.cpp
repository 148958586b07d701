/*
 * Loads small PPM and PGM files given as text, and compares the files that PPMSave writes with
 * their exact bytes. Written leaves its file in a.ppm, where ImageMagick reads it as a second
 * judge.
 */
#include "tests/codecs/harness.h"

namespace {

using Ppm = CodecTest;

std::string Written(const Rows& rows, PpmForm form) {
    const Dib dib = DibOf(24, rows);
    EXPECT_TRUE(PPMSave("a.ppm", HeaderBlock(dib.header), dib.bits.data(), form));
    return std::string(BytesAsText(ReadBytes("a.ppm")));
}

std::string Repeated(const std::string& text, int count) {
    return count == 0 ? "" : text + Repeated(text, count - 1);
}

// Samples are scaled to 255: 500 of 1000 gives 127, and 1 of 3 gives 85, or 0x55. A sample above
// the maximum counts as the maximum, even one too long for an integer. In the binary file a single
// newline ends the header, so the # after it is a pixel byte, 0x23, and starts no comment.
TEST_F(Ppm, ReadsCommentsCommasAndAnyMaximum) {
    const std::pair<const char*, Colors> cases[] = {
        {"# first\nP3 1 # between\n1 1000 1000 500 0", {0xFF7F00}},
        {"P3\r\n1, 1\r\n255\r\n1 2 99999999999999999999\r\n", {0x0102FF}},
        {"P2 4 1 3 0 1 3 4", {0, 0x555555, 0xFFFFFF, 0xFFFFFF}},
        {"P3 2 1 200 5 0 200 0 0 0", {0x0700FF, 0}},
        {"P6 1 1 255\n#\n ", {0x230A20}},
    };
    for (const auto& [file, colors] : cases)
        EXPECT_EQ(Load(ppm, Text(file)).Values(), Rows{colors}) << file;
}

TEST_F(Ppm, DamagedAndForeignFilesAreRefused) {
    // Among these, the P6 file has 5 of its 6 bytes and the P3 file two of three samples.
    for (const char* file :
         {"P1 1 1 1 1", "P4 1 1 255 ab", "P6 1 1 65535 abcdef", "P2 1 1 0 0", "P2 0 1 255 0", "P2 -1 1 255 0",
          "P2 2 1 255 1 x", "P3 1 1 255 100 200 ", "P6 2 1 255 abcde", "P5 20000 20000 255 a"})
        EXPECT_FALSE(Load(ppm, Text(file))) << file;
}

TEST_F(Ppm, IsWrittenToTheByteInEachForm) {
    EXPECT_EQ(Written({{0x616263}, {0x646566}}, PpmForm::Binary), "P6\n# Created by Scanvel 3.00\n1 2\n255\nabcdef");
    EXPECT_EQ(Written({{0x616263, 0x646566}}, PpmForm::BinaryGray), "P5\n# Created by Scanvel 3.00\n2 1\n255\ncf");
    // Reads the file of the call just above, so the two must stay together.
    EXPECT_EQ(RowsOf(ReadWithImageMagick("a.ppm").Pixels()), (Rows{{0x636363, 0x666666}}));

    // The first line takes 11 of the 12 pixels and ends without a space; the last pixel goes to a
    // line of its own.
    EXPECT_EQ(Written({std::vector(12, 0x010203)}, PpmForm::Text),
              "P3\r\n# Created by Scanvel 3.00\r\n12 1\r\n255\r\n" + Repeated("1 2 3 ", 10) + "1 2 3\r\n1 2 3\r\n");
    EXPECT_EQ(Written({std::vector(37, 0x010203)}, PpmForm::TextGray),
              "P2\r\n# Created by Scanvel 3.00\r\n37 1\r\n255\r\n" + Repeated("3 ", 35) + "3\r\n3\r\n");
    EXPECT_EQ(RowsOf(ReadWithImageMagick("a.ppm").Pixels()), Rows{std::vector(37, 0x030303)});
}

}  // namespace
