/*
 * Saves bitmaps through SaveDIB and checks the files by their bytes or with ImageMagick as an
 * independent reader. Save adds the logging callbacks, so the progress log shows how far a save
 * got. A save also writes to the header it is given: the image size and the colour count are
 * checked there afterwards.
 */
#include "common/win/paths.h"
#include "tests/libs/dibkit/harness.h"
#include "tests/support/host.h"

namespace {

bool Save(const char* path, Dib& dib) {
    return SaveDIB(path, HeaderBlock(dib.header), dib.bits.data(), LogBegin, LogStep, LogEnd);
}

TEST(BmpWriter, ImageMagickReadsEveryDepth) {
    ScratchFolder folder;
    // The size is 54 bytes of headers, 4 bytes for each colour in the table, and 3 rows padded to
    // whole DWORDs: 11 pixels at 4 bits take 6 bytes, padded to 8.
    const struct {
        BYTE depth;
        size_t fileSize;
    } cases[] = {{1, 54 + 8 + 3 * 4}, {4, 54 + 64 + 3 * 8}, {8, 54 + 1024 + 3 * 12}, {24, 54 + 3 * 36}};
    for (auto [depth, fileSize] : cases) {
        SCOPED_TRACE(int{depth});
        Dib dib = RandomDib({11, 3}, depth);
        const Dib shown = ShownColors(dib);
        if (depth < 8)
            ChangeBits(dib, 8, depth);
        // Zero makes the save work out the size itself.
        dib.header.biSizeImage = 0;

        ASSERT_TRUE(Save("saved.bmp", dib));
        EXPECT_EQ(TakeProgressLog(), "<4....>");
        EXPECT_EQ(ReadBytes("saved.bmp").size(), fileSize);
        EXPECT_EQ(dib.header.biSizeImage, dib.bits.size());
        EXPECT_EQ(dib.header.biClrUsed, depth == 24 ? 0u : 1u << depth);
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("saved.bmp").Pixels(), shown.Pixels()));
    }
}

TEST(BmpWriter, WritesCompressedRowsAtTheirStoredSize) {
    ScratchFolder folder;
    Dib dib = IndexedDib({}, {{3, 7, 0, 1, 9, 9}});
    dib.header.biCompression = BI_RLE8;
    dib.header.biSizeImage = 4;
    ASSERT_TRUE(Save("packed.bmp", dib));

    const Bytes file = ReadBytes("packed.bmp");
    // The total is 54 + 4 = 58: biSizeImage sets how many pixel bytes are written, so the two 9s
    // stay out. With no colours in use, the pixels start right after the headers.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), (Bytes{'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
    EXPECT_EQ(Bytes(file.begin() + 54, file.end()), (Bytes{3, 7, 0, 1}));
}

TEST(BmpWriter, ReportsFailureAndEndsItsProgress) {
    ScratchFolder folder;
    Dib dib = DibOf(24, {{0}}), withoutPixels{dib.header};
    EXPECT_FALSE(Save("missing\\a.bmp", dib));
    EXPECT_FALSE(Save("a.bmp", withoutPixels));
    EXPECT_EQ(TakeProgressLog(), "<4><4>");
    EXPECT_FALSE(FileExists("a.bmp"));

    // Under Wine, Z: is the Unix root, and /dev/full fails writes for lack of space. All four
    // steps run before the failure is returned.
    EXPECT_FALSE(Save("Z:\\dev\\full", dib));
    EXPECT_EQ(TakeProgressLog(), "<4....>");

    dib.header.biSize = sizeof(BITMAPV4HEADER);
    EXPECT_FALSE(Save("a.bmp", dib));
    EXPECT_EQ(ReadBytes("a.bmp"), Bytes{});
}

}  // namespace
