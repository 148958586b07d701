/*
 * Holds JPEGSave and JPEGLoad to outside references: the pixels that ImageMagick reads or writes,
 * and the bytes that libjpeg produces from the same settings. Written saves a picture as a.jpg and
 * returns its bytes, which a test then loads, searches or compares. Each call replaces a.jpg, so a
 * check that reads the file by name sees the picture written last.
 */
#include <cstdio>

#include "tests/codecs/harness.h"

// This one needs those above.
#include <jpeglib.h>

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

    // The gray table is put in after writing, to describe what each index should look like when
    // read; a.jpg is still the file written above.
    for (int level = 0; level < 256; ++level)
        dib.header.colors[level] = ToQuad(Gray(level));
    EXPECT_EQ(loaded.FirstColors(256), ColorsOf(dib.header.colors));
    EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.jpg").Pixels(), ShownColors(dib).Pixels(), 2));
}

TEST_F(Jpeg, SmoothingChangesThePixelsButNotTheComment) {
    const Dib dib = RandomDib({37, 23}, 24);
    const Bytes smooth = Written(dib, 75, 100);
    EXPECT_LT(smooth.size(), Written(dib, 75, 0).size());
    // The length of 52 covers its own two bytes and the 50 characters of the text. Find returns
    // the size when there is no match, so a smaller result means found.
    EXPECT_LT(Find(smooth, Bytes{0xFF, 0xFE, 0, 52} + Text("Korvelt Version 2.30  Quality = 75, Smoothing = 10")),
              smooth.size());
}

// What libjpeg writes by itself for the picture, with the writer's settings and comment.
Bytes WrittenByLibjpeg(const Dib& dib, int quality, int smoothing) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    const ConstPixelView rows = dib.Pixels().TopDown();
    jpeg.image_width = rows.width;
    jpeg.image_height = rows.height;
    jpeg.input_components = rows.bytesPerPixel;
    jpeg.in_color_space = rows.bytesPerPixel == 1 ? JCS_GRAYSCALE : JCS_EXT_BGR;
    // This takes its choices from in_color_space, which has to be set before it, and it resets
    // quality and smoothing, which have to follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.smoothing_factor = smoothing;
    jpeg_start_compress(&jpeg, TRUE);
    const Bytes comment = Text("Korvelt Version 2.30  Quality = " + std::to_string(quality) + ", Smoothing = 10");
    // libjpeg takes extra markers only between the start and the first row.
    jpeg_write_marker(&jpeg, JPEG_COM, comment.data(), static_cast<unsigned>(comment.size()));
    for (int y = 0; y < rows.height; ++y) {
        JSAMPLE* line = const_cast<JSAMPLE*>(rows.At(0, y));
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    // libjpeg allocated the buffer, and destroying the compressor does not release it, so the
    // bytes are copied and the buffer is freed by hand.
    Bytes written(buffer, buffer + size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return written;
}

// The writer smooths many samples at a time, and must agree with libjpeg to the byte at every edge.
TEST_F(Jpeg, SmoothsAsLibjpegDoes) {
    for (Size size : {Size{1, 1}, Size{8, 8}, Size{17, 3}, Size{33, 18}, Size{61, 40}, Size{130, 67}})
        for (int depth : {8, 24})
            for (int smoothing : {1, 37, 100, 130, 250}) {
                const Dib dib = RandomDib(size, depth);
                const int quality = smoothing == 37 ? 75 : 100;
                ASSERT_EQ(Written(dib, quality, smoothing), WrittenByLibjpeg(dib, quality, smoothing))
                    << size << " " << depth << " " << smoothing;
            }
}

TEST_F(Jpeg, FilesThatWouldCostTooMuchAreRefusedInSilence) {
    WriteWithImageMagick(RandomDib({16, 16}, 24), "-interlace JPEG a.jpg");
    const Bytes file = ReadBytes("a.jpg");
    // Height and width follow the marker, the length and the precision, 2 + 2 + 1 bytes in; both
    // become 0x5000 = 20480.
    const Bytes vast = Patched(file, Find(file, {0xFF, 0xC2}) + 5, {0x50, 0, 0x50, 0});

    const Bytes emptyScan{0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 63, 0};
    const auto withScans = [&](int count) {
        // The last two bytes are the end marker, which has to go before scans can be added.
        Bytes longer = Slice(file, 0, file.size() - 2);
        while (count-- > 0)
            longer = longer + emptyScan;
        return longer;
    };
    // Five extra scans still load, so the 200 below are refused for their number and not for their
    // form.
    EXPECT_TRUE(Load(jpeg, withScans(5)));

    for (const Bytes& refused : {vast, withScans(200), Text("no picture")}) {
        const Loaded loaded = Load(jpeg, refused);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.messages, "");
    }
}

}  // namespace
