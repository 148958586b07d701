/*
 * Puts small GIF files together from parts, reads them through gifinfo and compares the pixels and
 * header, then has gifout write files and compares the bytes. Screen, Image and ImageData each
 * give one part, joined with + in the order of the format. The data in fourOnes serves both as
 * input for the reader and as the output demanded of the writer. The last test makes chosen writes
 * fail to see which result comes back.
 */
#include "tests/codecs/harness.h"

namespace {

using Gif = CodecTest;

// Packs codes at the widths at which a decoder expects them, and cuts the bytes into sub-blocks.
Bytes ImageData(int codeSize, const std::vector<int>& codes) {
    const int clear = 1 << codeSize;
    std::vector<bool> bits;
    for (int width = codeSize + 1, highest = clear + 1; int code : codes) {
        for (int bit = 0; bit < width; ++bit)
            bits.push_back(code >> bit & 1);
        // This follows the next free code of the decoder. For codeSize 2 and the codes 4, 1, 6, 1,
        // 5 it goes 5, 6, 7, 8; at 8 three bits no longer reach, so the closing 5 takes four. The
        // width stops at 12.
        highest = code == clear ? clear + 1 : highest + 1;
        width = code == clear ? codeSize + 1 : width + (highest >= 1 << width && width < 12);
    }
    Bytes bytes((bits.size() + 7) / 8), data{LOBYTE(codeSize)};
    for (size_t i = 0; i < bits.size(); ++i)
        bytes[i / 8] |= bits[i] << i % 8;
    // A length byte precedes up to 255 bytes of data, and an empty block closes the chain.
    for (size_t i = 0; i < bytes.size(); i += 255) {
        const Bytes block = Slice(bytes, i, 255);
        data = data + Bytes{LOBYTE(block.size())} + block;
    }
    return data + Bytes{0};
}

// With a table of black and white.
Bytes Screen(Size size) {
    return Text("GIF89a") + Words({size.width, size.height}) + Bytes{0x80, 0, 0, 0, 0, 0, 255, 255, 255};
}

Bytes Image(Rect place, uint8_t flags = 0) {
    return Text(",") + Words({place.x, place.y, place.width, place.height}) + Bytes{flags};
}

// After the clear code 4, code 1 gives one pixel, 6 is the entry just being formed and gives two,
// and 1 gives the fourth; 5 ends the data.
const Bytes fourOnes = ImageData(2, {4, 1, 6, 1, 5});

TEST_F(Gif, TheImageLiesAtItsPlaceAndIsCutToTheScreen) {
    EXPECT_EQ(Load(gif, Screen({4, 3}) + Image({1, 0, 2, 2}) + fourOnes).Values(),
              (Rows{{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(TakeProgressLog(), "<2..>");
    // Only the top left pixel of the image falls on the screen here, and in the next case none
    // does, yet both files load.
    EXPECT_EQ(Load(gif, Screen({2, 2}) + Image({1, 1, 2, 2}) + fourOnes).Values(), (Rows{{0, 0}, {0, 1}}));
    EXPECT_EQ(Load(gif, Screen({2, 1}) + Image({9, 0, 2, 2}) + fourOnes).Values(), (Rows{{0, 0}}));
}

TEST_F(Gif, TransparencyIsReportedOnlyWithItsFlag) {
    // The ',' and ';' within sub-blocks must not pass for the start of an image or the end of the
    // file, and the '?' between blocks must be skipped.
    const Bytes ignored =
        Bytes{0x21, 0x01, 12} + Bytes(12) + Bytes{1, ',', 0} + Bytes{0x21, 0x77, 1, ';', 0} + Text("?");
    for (uint8_t flag : {1, 0}) {
        const Bytes control{0x21, 0xF9, 4, flag, 0, 0, 7, 0};
        const Loaded loaded = Load(gif, Screen({2, 2}) + control + ignored + Image({0, 0, 2, 2}) + fourOnes);
        ASSERT_TRUE(loaded);
        // The reader reports transparency in the two resolution fields: the flag in one and the
        // index in the other, which is 0 without the flag although the file says 7.
        EXPECT_EQ(loaded.header.biXPelsPerMeter, flag);
        EXPECT_EQ(loaded.header.biYPelsPerMeter, flag * 7);
    }
}

TEST_F(Gif, TheDepthCoversTheTableAndEveryIndex) {
    const Bytes fourColors{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Loaded local = Load(gif, Screen({2, 2}) + Image({0, 0, 2, 2}, 0x81) + fourColors + fourOnes);
    EXPECT_EQ(local.header.biBitCount, 4);
    EXPECT_EQ(local.FirstColors(4), (Colors{0x010203, 0x040506, 0x070809, 0x0A0B0C}));

    // The table has two colours each time, so the index decides the depth: 2 needs more than one
    // bit and leads to 4, and 16 no longer fits in four.
    for (auto [index, depth] : {std::pair(1, 1), {2, 4}, {16, 8}}) {
        const Loaded loaded = Load(gif, Screen({1, 1}) + Image({0, 0, 1, 1}) + ImageData(8, {256, index, 257}));
        EXPECT_EQ(loaded.header.biBitCount, depth);
        EXPECT_EQ(loaded.header.biClrUsed, 1u << depth);
        EXPECT_EQ(loaded.FirstColors(3), (Colors{0, 0xFFFFFF, 0})) << "nothing is kept from the file before";
    }
}

TEST_F(Gif, AFullTableNeedsNoClearCode) {
    std::vector<int> pixels(5000);
    for (int i = 0; i < std::ssize(pixels); ++i)
        pixels[i] = i % 251;
    std::vector<int> codes = pixels;
    codes.insert(codes.begin(), 256);
    codes.insert(codes.end(), {4095, 257});
    // The table fills up without a clear code. Entry 258 + k holds pixels k and k + 1, so 4095
    // holds pixels 3837 and 3838, with the values 72 and 73.
    pixels.insert(pixels.end(), {(4095 - 258) % 251, (4095 - 257) % 251});
    EXPECT_EQ(Load(gif, Screen({5002, 1}) + Image({0, 0, 5002, 1}) + ImageData(8, codes)).Values(), Rows{pixels});
}

TEST_F(Gif, DamagedFilesAreRefused) {
    const Bytes image = Image({0, 0, 2, 2}), start = Screen({2, 2}) + image;
    // After 4 and 1 the next entry is 6, so 7 is undefined, and an end code after 4, 1, 6 comes
    // with three of the four pixels drawn. A side of 32760 passes, as the last check shows, but
    // not for width and height at once.
    const std::pair<const char*, Bytes> cases[] = {
        {"version", Patched(start, 3, Text("99")) + fourOnes},
        {"wide screen", Screen({32761, 2}) + image + fourOnes},
        {"empty screen", Screen({2, 0}) + image + fourOnes},
        {"no image", Screen({2, 2}) + Text(";") + image + fourOnes},
        {"code size", start + ImageData(10, {1024, 1, 1, 1, 1, 1025})},
        {"early end code", start + ImageData(2, {4, 1, 6, 5, 1})},
        {"undefined code", start + ImageData(2, {4, 1, 7, 1, 1, 5})},
        {"cut", start + Slice(fourOnes, 0, 3)},
        {"vast screen", Screen({32760, 32760}) + image + fourOnes},
    };
    for (const auto& [fault, file] : cases)
        EXPECT_FALSE(Load(gif, file)) << fault;
    EXPECT_TRUE(Load(gif, Screen({32760, 2}) + image + fourOnes));
}

TEST_F(Gif, IsWrittenToTheByte) {
    Dib dib = DibOf(8, {{1, 1}, {1, 1}});
    dib.header.colors[1] = ToQuad(Gray(255));
    const auto write = [&](int depth, BYTE noTransparency) {
        return gifout("a.gif", HeaderBlock(WithDepth(dib.header, depth)), dib.bits.data(), 7, noTransparency, LogBegin,
                      LogStep, LogEnd);
    };
    const Bytes rest = Image({0, 0, 2, 2}) + fourOnes + Text(";");
    ASSERT_EQ(write(1, 1), gifWritten);
    EXPECT_EQ(TakeProgressLog(), "<2..>");
    EXPECT_EQ(ReadBytes("a.gif"), Screen({2, 2}) + rest);
    ASSERT_EQ(write(1, 0), gifWritten);
    EXPECT_EQ(ReadBytes("a.gif"), (Screen({2, 2}) + Bytes{0x21, 0xF9, 4, 1, 0, 0, 7, 0} + rest));

    // The low three bits n of the flags stand for 2^(n + 1) colours: 3 gives 16 and 7 gives 256.
    for (auto [depth, flags] : {std::pair(4, 0xB3), {8, 0xF7}}) {
        ASSERT_EQ(write(depth, 1), gifWritten);
        EXPECT_EQ(ReadBytes("a.gif").at(10), flags);
    }
    EXPECT_EQ(write(24, 1), -8);
    EXPECT_EQ(gifout("a.gif", nullptr, dib.bits.data(), 0, 1, nullptr, nullptr, nullptr), -4);
}

int writesBeforeFailure = 0;
Bytes refusedWrite;

BOOL WINAPI CountedWriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* overlapped) {
    // With a count of 2, two calls go through and the third is refused; the count then drops below
    // zero, so later calls go through again.
    if (writesBeforeFailure-- == 0) {
        refusedWrite.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return SystemFunction<decltype(WriteFile)>("kernel32", "WriteFile")(file, bytes, size, written, overlapped);
}

// The file goes out part by part, and the result names the part that the disk refused.
TEST_F(Gif, AFailedWriteIsPutDownToItsPart) {
    const Dib dib = RandomDib({40, 30}, 8);
    const ImportSwap writes("gifcodec.dll", SystemFunction<decltype(WriteFile)>("kernel32", "WriteFile"),
                            CountedWriteFile);
    for (auto [failing, result] : {std::pair(0, gifCannotCreate),
                                   {1, gifCannotDescribe},
                                   {2, gifCannotStart},
                                   {3, gifCannotWrite},
                                   {4, gifWritten}}) {
        writesBeforeFailure = failing;
        EXPECT_EQ(gifout("a.gif", HeaderBlock(dib.header), dib.bits.data(), 7, 0, nullptr, nullptr, nullptr), result)
            << "the write after " << failing << " fails";
    }

    // The start of the pixels is the code size and a sub-block that opens with the clear code, 256 in 9 bits.
    writesBeforeFailure = 2;
    ASSERT_EQ(gifout("a.gif", HeaderBlock(dib.header), dib.bits.data(), 7, 0, nullptr, nullptr, nullptr),
              gifCannotStart);
    ASSERT_GE(refusedWrite.size(), 4u);
    EXPECT_EQ(refusedWrite[0], 8);
    EXPECT_EQ(refusedWrite[1], 255);
    EXPECT_EQ((refusedWrite[2] | refusedWrite[3] << 8) & 0x1FF, 256);
}

}  // namespace
