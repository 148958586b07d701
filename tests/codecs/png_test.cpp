/*
 * Assembles PNG files from chunks with correct checksums and loads them, so that a refusal comes
 * from the damage a test put in and not from a bad frame. Start gives the signature and the header
 * chunk, a test may add further chunks, and Pixels closes the file. The last test compares what
 * PNGSave writes with the same chunks.
 */
#include <zlib.h>

#include "tests/codecs/harness.h"

namespace {

using Png = CodecTest;

enum ColorType : uint8_t { gray = 0, trueColor = 2, indexed = 3, withAlpha = 6 };

// PNG numbers have their highest byte first, unlike the words of the other formats.
Bytes Number(uint32_t value) {
    return {LOBYTE(value >> 24), LOBYTE(value >> 16), LOBYTE(value >> 8), LOBYTE(value)};
}

Bytes Chunk(const char* name, const Bytes& data) {
    const Bytes named = Text(name) + data;
    // The checksum covers the name and the data but not the length, while the length counts the
    // data alone.
    return Number(data.size()) + named + Number(crc32(0, named.data(), named.size()));
}

Bytes Deflated(const Bytes& bytes, int level) {
    // compressBound gives room for the worst case. compress2 then sets size to the bytes it used,
    // and the rest is cut off.
    Bytes packed(compressBound(bytes.size()));
    uLongf size = packed.size();
    compress2(packed.data(), &size, bytes.data(), bytes.size(), level);
    return Slice(packed, 0, size);
}

// Stored, so that a cut file ends at a known pixel. Each row begins with its filter, 0.
Bytes Pixels(const Bytes& rows) {
    return Chunk("IDAT", Deflated(rows, Z_NO_COMPRESSION)) + Chunk("IEND", {});
}

Bytes Start(Size size, ColorType type, uint8_t depth = 8) {
    return Text("\x89PNG\r\n\x1A\n") +
           Chunk("IHDR", Number(size.width) + Number(size.height) + Bytes{depth, type, 0, 0, 0});
}

TEST_F(Png, TransparencyIsShownOverBlack) {
    // The white background must have no effect. With alpha 128 over black, 200 becomes 200 * 128 /
    // 255 = 100, or 0x64.
    const Bytes whiteBackground = Chunk("bKGD", {0, 255, 0, 255, 0, 255});
    EXPECT_EQ(
        Load(png, Start({3, 1}, withAlpha) + whiteBackground + Pixels({0, 200, 100, 50, 128, 1, 2, 3, 255, 9, 9, 9, 0}))
            .Values(),
        (Rows{{0x643219, 0x010203, 0}}));
    // The transparent grey is a 16-bit number even at depth 8, hence 0, 7. Only the pixel of level
    // 7 turns black.
    EXPECT_EQ(Load(png, Start({2, 1}, gray) + Chunk("tRNS", {0, 7}) + Pixels({0, 7, 8})).Values(),
              (Rows{{0, 0x080808}}));
}

TEST_F(Png, GammaCorrectsPixelsAndPaletteAlike) {
    // gAMA holds the gamma times 100,000, so this is a gamma of 1.
    const Bytes linear = Chunk("gAMA", Number(100'000));
    // At 2 bits a pixel 0x10 begins with 00 01, the indexes 0 and 1.
    const Bytes file = Start({2, 1}, indexed, 2) + linear + Chunk("PLTE", {0, 0, 255, 64, 64, 64}) + Pixels({0, 0x10});
    const Loaded corrected = Load(png, file);
    const Colors lifted{0x0000FF, 0x888888};  // 255 * (64 / 255) ^ (1 / 2.2)
    EXPECT_EQ(corrected.Values(), Rows{lifted});
    EXPECT_EQ(corrected.FirstColors(2), lifted);
    EXPECT_EQ(corrected.header.biClrUsed, 256u);

    SetEnvironmentVariable("SCREEN_GAMMA", "1.0");
    EXPECT_EQ(Load(png, file).Values(), (Rows{{0x0000FF, 0x404040}}));
    // A null value deletes the variable, so that later tests run with the default again.
    SetEnvironmentVariable("SCREEN_GAMMA", nullptr);
}

TEST_F(Png, ACutFileGivesTheRowsThatItHas) {
    const Bytes start = Start({1, 2}, trueColor), file = start + Pixels({0, 1, 2, 3, 0, 4, 5, 6});
    // The cut falls after the filter byte of the second row. The first row is whole, and the
    // second stays black.
    const Loaded oneRow = Load(png, Slice(file, 0, Find(file, {4, 5, 6})));
    EXPECT_EQ(oneRow.Values(), (Rows{{0x010203}, {0}}));
    // Without the last byte of the header chunk's checksum there is no picture at all, and still
    // no message.
    const Loaded none = Load(png, Slice(start, 0, start.size() - 1));
    EXPECT_FALSE(none);
    EXPECT_EQ(oneRow.messages + none.messages, "");
}

TEST_F(Png, DamagedFilesAreRefusedWithAMessage) {
    // PNG defines the filters 0 to 4 only.
    constexpr uint8_t unknownFilter = 9;
    for (const Bytes& file : {Start({1, 1}, gray) + Pixels({unknownFilter, 0}), Start({0, 1}, gray) + Pixels({0}),
                              Start({20000, 20000}, withAlpha) + Pixels({0})}) {
        const Loaded loaded = Load(png, file);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.messages, "Error, while decoding PNG image");
    }
}

TEST_F(Png, CompressedTextsAreNotExpanded) {
    constexpr size_t textBytes = 4 << 20, texts = 40;
    // After the keyword come its closing zero and the compression method 0, then the packed text.
    const Bytes text = Chunk("zTXt", Text("Title") + Bytes{0, 0} + Deflated(Bytes(textBytes, 'a'), Z_BEST_COMPRESSION));
    Bytes file = Start({1, 1}, gray);
    for (size_t i = 0; i < texts; ++i)
        file = file + text;
    // Taken once the file is built, so that the memory for building it does not count. Expanding
    // all texts would need 40 * 4 = 160 MiB; the limit is a quarter of that.
    const size_t before = PeakMemory();
    EXPECT_EQ(Load(png, file + Pixels({0, 7})).Values(), Rows{{0x070707}});
    EXPECT_LT(PeakMemory() - before, texts * textBytes / 4);
}

TEST_F(Png, IsWrittenWithTheColorsInUseAndTheChosenInterlacing) {
    Dib dib = DibOf(8, {{0, 1}});
    dib.header.biClrUsed = 2;
    // Captures by reference, so the change to the pixels further down reaches the next file.
    const auto written = [&](bool interlace) {
        EXPECT_EQ(PNGSave("a.png", HeaderBlock(dib.header), dib.bits.data(), 9, interlace), PngStatus::Written);
        return ReadBytes("a.png");
    };
    const Bytes start = Start({2, 1}, indexed), plain = written(false);
    EXPECT_EQ(Find(plain, start + Chunk("PLTE", Bytes(2 * 3))), 0u);
    // 8 bytes of signature, 8 of chunk length and name, then 12 bytes of header fields: 8 + 8 + 12
    // = 28.
    constexpr size_t interlaceField = 28;
    EXPECT_EQ(written(true).at(interlaceField), 1);

    // Index 4 needs 5 colours, although biClrUsed still says 2.
    dib.bits.data()[0] = 4;
    EXPECT_EQ(Find(written(false), start + Chunk("PLTE", Bytes(5 * 3))), 0u) << "no index may lie beyond the palette";
}

}  // namespace
