#include "tests/codecs/harness.h"

namespace {

using Jpeg = CodecTest;

Bytes Written(const Dib& dib, int quality, int smoothing) {
    EXPECT_TRUE(JPEGSave("a.jpg", HeaderBlock(dib.header), dib.bits.data(), quality, smoothing));
    return ReadBytes("a.jpg");
}

TEST_F(Jpeg, ColorsComeBackAsFromImageMagicksOwnFile) {
    for (Size size : {Size{1, 1}, Size{37, 23}}) {
        const Dib dib = RandomDib(size, 24);
        Written(dib, 75, 0);
        WriteWithImageMagick(dib,
                             "-type TrueColor -quality 75 -sampling-factor 2x2 -define jpeg:dct-method=islow b.jpg");
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.jpg").Pixels(), ReadWithImageMagick("b.jpg").Pixels(), 2));
    }
}

TEST_F(Jpeg, IndexesAreWrittenAsGrayLevels) {
    Dib dib = RandomDib({37, 23}, 8);
    const Loaded loaded = Load(jpeg, Written(dib, 100, 0));
    EXPECT_TRUE(PixelsMatch(loaded.dib.Pixels(), dib.Pixels(), 2));

    for (int level = 0; level < 256; ++level)
        dib.header.colors[level] = ToQuad(Gray(level));
    EXPECT_EQ(loaded.FirstColors(256), ColorsOf(dib.header.colors));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.jpg").Pixels(), ShownColors(dib).Pixels(), 2));
}

TEST_F(Jpeg, SmoothingChangesThePixelsButNotTheComment) {
    const Dib dib = RandomDib({37, 23}, 24);
    const Bytes smooth = Written(dib, 75, 100);
    EXPECT_LT(smooth.size(), Written(dib, 75, 0).size());
    EXPECT_LT(Find(smooth, Bytes{0xFF, 0xFE, 0, 52} + Text("Korvelt Version 2.30  Quality = 75, Smoothing = 10")),
              smooth.size());
}

TEST_F(Jpeg, FilesThatWouldCostTooMuchAreRefusedInSilence) {
    WriteWithImageMagick(RandomDib({16, 16}, 24), "-interlace JPEG a.jpg");
    const Bytes file = ReadBytes("a.jpg");
    const Bytes vast = Patched(file, Find(file, {0xFF, 0xC2}) + 5, {0x50, 0, 0x50, 0});

    const Bytes emptyScan{0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 63, 0};
    const auto withScans = [&](int count) {
        Bytes longer = Slice(file, 0, file.size() - 2);
        while (count-- > 0)
            longer = longer + emptyScan;
        return longer;
    };
    EXPECT_TRUE(Load(jpeg, withScans(5)));

    for (const Bytes& refused : {vast, withScans(200), Text("no picture")}) {
        const Loaded loaded = Load(jpeg, refused);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.messages, "");
    }
}

}  // namespace
