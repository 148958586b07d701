/*
 * Builds TGA files from a header, an optional colour map and pixel data or packets, and loads them
 * to check row order, colours and the messages for damage. For writing, TGASave is compared with
 * PlainPackets, a slow and simple encoder that follows the packet rule directly. Random pictures
 * and random packets use fixed seeds, so a failure can be repeated.
 */
#include <random>

#include "tests/codecs/harness.h"

namespace {

using Tga = CodecTest;

// A packed type is its plain type plus 8.
enum Type : uint8_t { mapped = 1, trueColor = 2, gray = 3, packedTrueColor = 10, packedGray = 11 };
// These are separate bits of the descriptor. With none of them set the picture starts at the
// bottom left.
constexpr uint8_t fromRight = 0x10, fromTop = 0x20, twoWay = 0x40, fourWay = 0x80;

struct Map {
    int origin = 0, length = 0;
    uint8_t entryBits = 0;
};

// Gives the 18 bytes of the header, without an id field. The flag for a colour map follows from
// its length, so a default Map means that the file has none.
Bytes Header(uint8_t type, Size size, uint8_t bits, uint8_t descriptor = fromTop, Map map = {}) {
    return Bytes{0, map.length > 0, type} + Words({map.origin, map.length}) + Bytes{map.entryBits} +
           Words({0, 0, size.width, size.height}) + Bytes{bits, descriptor};
}

// The levels of a grey picture, row after row.
Bytes Levels(const Loaded& loaded) {
    Bytes levels;
    for (const auto& row : loaded.Values())
        levels.insert(levels.end(), row.begin(), row.end());
    return levels;
}

// In the pictures one pixel wide each byte is a row, so the levels show where each row went. With
// twoWay the file's rows go to 0, 2, 4, 1, 3, 5, which reads 1 4 2 5 3 6 from the top. With
// fourWay they go to 0, 4, 1, 5, 2, 3, counted from the bottom.
TEST_F(Tga, RowsFollowOriginAndInterleave) {
    const struct {
        uint8_t descriptor;
        Size size;
        Bytes levels;
    } cases[] = {
        {fromTop, {1, 6}, {1, 2, 3, 4, 5, 6}},
        {0, {1, 6}, {6, 5, 4, 3, 2, 1}},
        {fromTop | twoWay, {1, 6}, {1, 4, 2, 5, 3, 6}},
        {fourWay, {1, 6}, {4, 2, 6, 5, 3, 1}},
        {fromTop | fromRight, {3, 2}, {3, 2, 1, 6, 5, 4}},
        {fromRight, {3, 2}, {6, 5, 4, 3, 2, 1}},
        {fromTop, {3, 2}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Levels(Load(tga, Header(gray, test.size, 8, test.descriptor) + Bytes{1, 2, 3, 4, 5, 6})), test.levels)
            << int{test.descriptor};
}

TEST_F(Tga, EveryEncodingGivesItsColors) {
    // 0xFC00 has the top bit and all five red bits set; the top bit changes nothing. 0x0201 has
    // green 16 and blue 1, which widen to 0x84 and 0x08.
    const Bytes fiveBits = Words({0xFC00, 0x0201});
    // The fourth byte of a 32-bit pixel and the second of a 16-bit grey one are ignored. An index
    // counts from the map's origin: with origin 300, index 300 is the first entry, and 20000 lies
    // outside and gives black. The last case has an id and a map that a grey picture does not
    // need, and both must be skipped to reach the 7.
    const std::pair<Bytes, Colors> cases[] = {
        {Header(trueColor, {2, 1}, 15) + fiveBits, {0xFF0000, 0x008408}},
        {Header(trueColor, {2, 1}, 32) + Bytes{1, 2, 3, 0, 4, 5, 6, 128}, {0x030201, 0x060504}},
        {Header(gray, {2, 1}, 16) + Bytes{0x40, 0xFF, 0xC8, 0}, {0x404040, 0xC8C8C8}},
        {Header(packedGray, {3, 1}, 16) + Bytes{0x81, 0x40, 0xFF, 0, 0xC8, 0x80}, {0x404040, 0x404040, 0xC8C8C8}},
        {Header(mapped, {2, 1}, 8, 0, {0, 2, 16}) + fiveBits + Bytes{1, 0}, {0x008408, 0xFF0000}},
        {Header(mapped, {2, 1}, 16, 0, {300, 1, 32}) + Bytes{1, 2, 3, 4} + Words({300, 20000}), {0x030201, 0}},
        {Header(mapped, {2, 1}, 8, 0, {1, 1, 8}) + Bytes{9, 1, 0}, {0x090909, 0}},
        {Patched(Header(gray, {1, 1}, 8, 0, {0, 1, 24}), 0, {2}) + Text("id") + Bytes{1, 2, 3, 7}, {0x070707}},
    };
    for (const auto& [file, colors] : cases)
        EXPECT_EQ(Load(tga, file).Values(), Rows{colors});
}

TEST_F(Tga, PacketsRunAcrossRowsAndDamageKeepsWhatWasRead) {
    // A packet may cross rows: 0x82 repeats its level three times, which fills the first row and
    // half of the second. In the next case three single levels leave one place for a run of two,
    // so the run is cut short and reported. Where data is missing, the levels read so far stay and
    // the rest is 0.
    const Bytes packed = Header(packedGray, {2, 2}, 8);
    const struct {
        Bytes file, levels;
        const char* message;
    } cases[] = {
        {packed + Bytes{0x82, 1, 0, 2}, {1, 1, 1, 2}, ""},
        {packed + Bytes{2, 1, 2, 3, 0x81, 4}, {1, 2, 3, 4}, "load_tga_image: overread image.\n"},
        {packed + Bytes{0x81, 1}, {1, 1, 0, 0}, "load_tga_image: read error in rle row 1\n"},
        {packed + Bytes{3, 1, 2, 3}, {1, 2, 3, 0}, "load_tga_image: read err 3 in row 1\n"},
        {Header(gray, {2, 2}, 8) + Bytes{1}, {1, 0, 0, 0}, "load_tga_image: read error in row 0\n"},
        {Patched(packed, 0, {5}), {}, "load_tga_header: read error in id field\n"},
    };
    for (const auto& test : cases) {
        const Loaded loaded = Load(tga, test.file);
        EXPECT_EQ(Levels(loaded), test.levels);
        EXPECT_EQ(loaded.messages, test.message);
    }
}

TEST_F(Tga, ALongFileIsReadWhole) {
    const Dib dib = RandomDib({601, 401}, 24);
    ASSERT_TRUE(TGASave("a.tga", HeaderBlock(dib.header), dib.bits.data()));
    EXPECT_TRUE(PixelsMatch(Load(tga, "a.tga").dib.Pixels(), dib.Pixels()));
}

TEST_F(Tga, UnusableHeadersAreRefused) {
    // The 600 bytes that follow are enough for the map of 500 entries and its single pixel, so
    // that file is not refused for being short.
    for (const Bytes& header :
         {Header(32, {1, 1}, 8), Header(gray, {0, 1}, 8), Header(trueColor, {1, 1}, 12), Header(mapped, {1, 1}, 8),
          Header(mapped, {1, 1}, 24, 0, {0, 1, 24}), Header(mapped, {1, 1}, 8, 0, {0, 1, 12}),
          Header(mapped, {1, 1}, 8, 0, {16000, 500, 8}), Header(packedGray, {20000, 20000}, 8)})
        EXPECT_FALSE(Load(tga, header + Bytes(600))) << testing::PrintToString(header);
}

// Stretches of random length, of noise and of colours that differ in one byte each, so that packets of every length
// begin anywhere.
Dib Streaky(Size size, unsigned seed) {
    // Neighbouring colours that differ in a single byte show whether a comparison covers all
    // three.
    constexpr Bgr colors[] = {{0x30, 0x20, 0x10}, {0x31, 0x20, 0x10}, {0x30, 0x21, 0x10}, {0x30, 0x20, 0x11}};
    std::mt19937 random(seed);
    Dib dib = Dib::Allocate(size.width, size.height, 24);
    Bgr color = colors[0];
    bool noisy = false;
    for (int y = 0; y < size.height; ++y)
        for (Bgr& pixel : dib.Pixels().RowOf<Bgr>(y)) {
            // Flips the state once in 48 pixels on average, so noise and plain stretches take
            // turns.
            noisy = noisy != (random() % 48 == 0);
            if (random() % 4 == 0)
                color = colors[random() % std::size(colors)];
            const auto noise = [&] { return static_cast<uint8_t>(random()); };
            // Braces evaluate from left to right, so the bytes are drawn in a fixed order and a
            // seed gives the same picture everywhere.
            pixel = noisy ? Bgr{noise(), noise(), noise()} : color;
        }
    return dib;
}

// The packets of a row as the format's rule gives them, one pixel at a time.
Bytes PlainPackets(std::span<const Bgr> row) {
    Bytes packets;
    // Tells whether a run begins at pixel i. The last pixel of a row has no successor and never
    // begins one.
    const auto equal = [&](size_t i) { return i + 1 < row.size() && row[i] == row[i + 1]; };
    for (size_t start = 0; start < row.size();) {
        // The count is stored less one in 7 bits, so a packet holds 128 pixels at most.
        const size_t limit = std::min<size_t>(row.size() - start, 128);
        size_t count = 1;
        while (count < limit && row[start + count] == row[start])
            ++count;
        const bool isRun = count > 1;
        // A packet of single pixels stops before the next run. The row 1 2 2 3 gives 1 alone, a
        // run of two, then 3 alone: the packet bytes 0, 129, 0.
        if (!isRun)
            while (count < limit && !equal(start + count))
                ++count;
        // 300 equal pixels split into 128, 128 and 44, with the packet bytes 255, 255 and 128 + 43
        // = 171.
        packets.push_back(static_cast<uint8_t>((isRun ? 0x80 : 0) + count - 1));
        for (const Bgr& pixel : row.subspan(start, isRun ? 1 : count))
            packets = packets + Bytes{pixel.blue, pixel.green, pixel.red};
        start += count;
    }
    return packets;
}

TEST_F(Tga, PacketsFollowTheRuleInEveryPicture) {
    for (Size size : {Size{1, 1}, Size{2, 3}, Size{7, 5}, Size{13, 1}, Size{131, 7}, Size{301, 3}, Size{1001, 2}}) {
        const Dib dib = Streaky(size, size.width);
        ASSERT_TRUE(TGASave("a.tga", HeaderBlock(dib.header), dib.bits.data()));
        Bytes expected = Header(packedTrueColor, size, 24, 0);
        // Row 0 of the bitmap is the bottom one, which the file stores first. Each row is packed
        // by itself, so no written packet crosses into the next row.
        for (int y = 0; y < size.height; ++y)
            expected = expected + PlainPackets(dib.Pixels().RowOf<Bgr>(y));
        EXPECT_EQ(ReadBytes("a.tga"), expected) << size;
    }
}

TEST_F(Tga, RandomPacketsGiveTheirPixelsAcrossRows) {
    std::mt19937 random(7);
    for (Size size : {Size{1, 1}, Size{3, 5}, Size{17, 3}, Size{129, 3}, Size{301, 2}}) {
        Bytes file = Header(packedTrueColor, size, 24);
        const size_t pixelCount = size.width * size.height;
        std::vector<int> pixels;
        while (pixels.size() < pixelCount) {
            // The last packet is cut to the pixels still missing, since a longer one would bring
            // up the message about overreading.
            const size_t count = std::min<size_t>(1 + random() % 128, pixelCount - pixels.size());
            const bool isRun = random() % 2;
            file.push_back(static_cast<uint8_t>((isRun ? 0x80 : 0) + count - 1));
            // A run stores its colour once and single pixels store one each, while the expected
            // pixels grow by count either way.
            for (size_t i = 0; i < (isRun ? 1 : count); ++i) {
                const int color = static_cast<int>(random() & 0xFFFFFF);
                file = file + Bytes{static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
                                    static_cast<uint8_t>(color >> 16)};
                pixels.insert(pixels.end(), isRun ? count : 1, color);
            }
        }
        Rows rows;
        // The packets ignored the rows, so the pixels are cut into rows only now, the top row
        // first as the default descriptor says.
        for (int y = 0; y < size.height; ++y)
            rows.emplace_back(pixels.begin() + y * size.width, pixels.begin() + (y + 1) * size.width);
        const Loaded loaded = Load(tga, file);
        EXPECT_EQ(loaded.Values(), rows) << size;
        EXPECT_EQ(loaded.messages, "");
    }
}

TEST_F(Tga, IsWrittenInPacketsFromTheBottomRow) {
    const std::pair<Rows, Bytes> cases[] = {
        {{std::vector(300, 0x010203)}, {255, 3, 2, 1, 255, 3, 2, 1, 171, 3, 2, 1}},
        {{{3, 4, 5, 6}, {1, 2, 2, 3}}, {0, 1, 0, 0, 129, 2, 0, 0, 0, 3, 0, 0, 3, 3, 0, 0, 4, 0, 0, 5, 0, 0, 6, 0, 0}},
    };
    // The rows are listed from the top, but the packets of the second case begin with the lower
    // row, 1 2 2 3.
    for (const auto& [rows, packets] : cases) {
        const Dib dib = DibOf(24, rows);
        ASSERT_TRUE(TGASave("a.tga", HeaderBlock(dib.header), dib.bits.data()));
        EXPECT_EQ(ReadBytes("a.tga"), Header(packedTrueColor, dib.Extent(), 24, 0) + packets);
    }
}

}  // namespace
