// The test program is the other process that the editor copies to and pastes from.

#include "common/win/files.h"
#include "tests/editor/editor.h"

namespace {

// At this width a row needs padding at each depth tested: 5 bytes of 8 are used at 1 bit, 19 of 20
// at 4, 37 of 40 at 8 and 111 of 112 at 24.
constexpr Size imageSize{37, 21};

// Another program that watches the clipboard may have it open for a moment.
struct OpenedClipboard : Pinned {
    OpenedClipboard() {
        // The opener has to be a real window: after EmptyClipboard under a null one,
        // SetClipboardData fails.
        EXPECT_TRUE(WaitUntil([] { return OpenClipboard(GetDesktopWindow()); }));
    }
    ~OpenedClipboard() { CloseClipboard(); }
};

// CF_DIB holds what a BMP file holds after its file header: info header, colours and rows.
Bytes BlockOf(const Dib& dib) {
    WriteBmp("block.bmp", dib);
    const Bytes file = ReadBytes("block.bmp");
    return {file.begin() + sizeof(BITMAPFILEHEADER), file.end()};
}

BITMAPINFOHEADER& HeaderOf(Bytes& block) {
    return *reinterpret_cast<BITMAPINFOHEADER*>(block.data());
}

void Offer(const Bytes& bytes) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::ranges::copy(bytes, Locked<uint8_t>(block).get());
    const OpenedClipboard clipboard;
    EmptyClipboard();
    ASSERT_TRUE(SetClipboardData(CF_DIB, block));
}

Bytes Offered() {
    const OpenedClipboard clipboard;
    EXPECT_TRUE(GetClipboardData(CF_BITMAP));
    const HANDLE block = GetClipboardData(CF_DIB);
    const Locked<uint8_t> bytes(block);
    return {bytes.get(), bytes.get() + GlobalSize(block)};
}

// Puts a file header back in front. The pixels are taken to end the block, so biSizeImage has to
// be filled in: for imageSize at 24 bits the block is 40 + 2352 bytes, the file 2406 and the pixel
// offset 54.
Dib ReadBlock(Bytes block) {
    const auto size = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + block.size());
    const BITMAPFILEHEADER header{'B' | 'M' << 8, size, 0, 0, size - HeaderOf(block).biSizeImage};
    block.insert(block.begin(), BytesOf(header).begin(), BytesOf(header).end());
    WriteBytes("block.bmp", block);
    return ReadWithImageMagick("block.bmp");
}

using ClipboardTest = EditorTest;

TEST_F(ClipboardTest, PicturesOfEveryDepthGoBothWays) {
    Open(RandomDib(imageSize, 24));
    for (int depth : {1, 4, 8, 24}) {
        SCOPED_TRACE(depth);
        const Dib colors = ShownColors(RandomDib(imageSize, depth, 5));
        Offer(BlockOf(RandomDib(imageSize, depth, 5)));
        Command(IDM_PASTE);
        EXPECT_TRUE(PixelsMatch(Saved().Pixels(), colors.Pixels()));

        // The new image takes the clipboard's depth, while the first one stays at 24 bits.
        // Emptying the clipboard makes sure that the block read below comes from the copy.
        Command(IDM_PASTE_NEW);
        Command(IDM_EMPTY_CLIPBOARD);
        Command(IDM_PASTE);
        EXPECT_EQ(StatusText(0), "Nothing to >>paste<< from the clipboard");

        Command(IDM_SELECT_ALL);
        Command(IDM_COPY);
        Bytes block = Offered();
        ASSERT_GT(block.size(), sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(HeaderOf(block).biBitCount, depth);
        EXPECT_TRUE(PixelsMatch(ReadBlock(block).Pixels(), colors.Pixels()));
        // Discards the new image, so that the next depth is pasted over the first one again.
        Deliver(ImageWindow(), WM_CLOSE);
        Answer(IDNO);
    }
}

TEST_F(ClipboardTest, WhatFailsGetsAMessageAndLeavesTheSelectionFloating) {
    const Dib start = RandomDib(imageSize, 24);
    // cutShort is copied before the depth is changed, so its header stays valid and only its
    // pixels run out, at 1196 of 2392 bytes.
    Bytes deep = BlockOf(start), cutShort = deep;
    HeaderOf(deep).biBitCount = 16;
    cutShort.resize(cutShort.size() / 2);

    Start();
    Offer(BlockOf(start));
    Ask(IDM_PASTE);
    EXPECT_EQ(Answer(), "An error was ocured while pating from clipboard");

    Open(start);
    Command(IDM_SELECT_ALL);
    Offer(deep);
    Ask(IDM_PASTE);
    EXPECT_EQ(Answer(), "This program can open only\n1, 4, 8 or 24 bit per pixel bitmaps");
    Offer(cutShort);
    Ask(IDM_PASTE_NEW);
    EXPECT_EQ(Answer(), "An error was ocured while pating from clipboard");
    {
        const OpenedClipboard held;
        Ask(IDM_CUT);
        EXPECT_EQ(Answer(), "Unable to opening the clipboard");
    }
    EXPECT_TRUE(Shows(start));

    // No new selection is made, so this works only if the failures above left the old one in
    // place.
    Command(IDM_CUT);
    EXPECT_TRUE(PixelsMatch(ReadBlock(Offered()).Pixels(), start.Pixels()));
    EXPECT_TRUE(PixelsMatch(Saved().Pixels(), Dib::Like(start.header, imageSize).Pixels()));
}

TEST_F(ClipboardTest, PasteNewWithoutAFreeSlotSaysSoOnce) {
    const Dib picture = RandomDib({3, 2}, 24);
    Open(picture);
    while (ImageWindows().size() < 100)
        Command(IDM_DUPLICATE);
    Offer(BlockOf(picture));
    Ask(IDM_PASTE_NEW);
    // A second box would still be open at the end and fail TearDown.
    EXPECT_EQ(Answer(), "An error was ocured while pating from clipboard");
    EXPECT_EQ(ImageWindows().size(), 100u);
}

}  // namespace
