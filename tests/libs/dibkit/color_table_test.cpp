/*
 * Checks how dibkit counts, reads and fills colour tables, loads palettes from resources and
 * copies memory blocks. CreateDIBPalette takes a global memory handle, so BlockOf builds one from
 * raw bytes where a test needs a layout or a length that a Dib does not give. Palettes that come
 * back are compared as lists of colours through TakeColors.
 */
#include <bit>

#include "tests/libs/dibkit/harness.h"
#include "tests/support/host.h"

namespace {

// The lock lasts only for the copy, so the block is handed over unlocked.
GlobalBlock BlockOf(std::span<const uint8_t> bytes) {
    GlobalBlock block(GlobalAlloc(GHND, bytes.size()));
    std::ranges::copy(bytes, Locked<uint8_t>(block.get()).get());
    return block;
}

TEST(ColorTable, IsCountedByTheKindOfHeader) {
    // A core header has no field for the number of colours, so its bit count decides, and each
    // entry takes 3 bytes.
    for (auto [bitCount, count] : {std::pair<WORD, int>{1, 2}, {4, 16}, {8, 256}, {24, 256}, {16, 0}}) {
        const BITMAPCOREHEADER core{sizeof core, 1, 1, 1, bitCount};
        EXPECT_EQ(DIBNumColors(&core), count);
        EXPECT_EQ(PaletteSize(&core), 3 * count);
    }
    // An info header goes by biClrUsed, even when that is 0 at 8 bits, and only the low 16 bits
    // count: 65536 + 5 gives 5.
    for (auto [used, count] : {std::pair<DWORD, int>{0, 0}, {65536 + 5, 5}}) {
        const BITMAPINFOHEADER info{.biSize = sizeof info, .biBitCount = 8, .biClrUsed = used};
        EXPECT_EQ(DIBNumColors(&info), count);
        EXPECT_EQ(PaletteSize(&info), 4 * count);
    }
}

TEST(ColorTable, BecomesAPalette) {
    const Colors colors{0x010203, 0xF0E0D0, 0x405060};
    Dib dib = IndexedDib(colors, {{0}});
    const HPALETTE palette = CreateDIBPalette(HeaderBlock(dib.header));
    PALETTEENTRY entry{};
    GetPaletteEntries(palette, 2, 1, &entry);
    EXPECT_EQ(entry.peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(TakeColors(palette), colors);

    // Without colours, a halftone palette takes the place of the table.
    dib.header.biClrUsed = 0;
    EXPECT_EQ(TakeColors(CreateDIBPalette(HeaderBlock(dib.header))),
              TakeColors(CreateHalftonePalette(WindowDC(nullptr))));

    // A 12-byte core header for 1 x 1 pixels at 1 bit, then two colours stored as blue, green,
    // red. Byte 10 is the low byte of the bit count.
    Bytes core{12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(TakeColors(CreateDIBPalette(BlockOf(core).get())), (Colors{0x030201, 0x060504}));
    core[10] = 8;  // 256 colours, which the block does not hold
    EXPECT_EQ(CreateDIBPalette(BlockOf(core).get()), nullptr);
    EXPECT_EQ(CreateDIBPalette(nullptr), nullptr);
}

TEST(ColorTable, IsFilledFromAPalette) {
    // From a palette of 256, a request for 16 takes the first 8 and the last 8 entries, while a
    // request for 3 takes the first 3. A palette of 16 fills just 16 of 256. Entries that are not
    // written keep 0xABCDEF.
    const struct {
        size_t entries;
        DWORD asked;
        Colors written;
    } cases[] = {
        {256, 16, {0, 1, 2, 3, 4, 5, 6, 7, 248, 249, 250, 251, 252, 253, 254, 255}},
        {16, 256, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {256, 3, {0, 1, 2}},
        {0, 16, {}},
    };
    for (const auto& [entries, asked, written] : cases) {
        // The blue of an entry is its own index, so the table shows which entries were picked.
        std::vector<RGBQUAD> blues(entries);
        for (BYTE level = 0; RGBQUAD & entry : blues)
            entry.rgbBlue = level++;
        Colors expected(256, 0xABCDEF);
        Dib dib = IndexedDib(expected, {{0}});
        EXPECT_EQ(FillColorTable(HeaderBlock(dib.header), MakePalette(blues).get(), asked), std::ssize(written));
        std::ranges::copy(written, expected.begin());
        EXPECT_EQ(ColorsOf(dib.header.UsedColors()), expected);
    }
}

// The library ships no palette, so a copy of it is given some.
TEST(ResourcePalette, IsLoadedWhenItsCountIsAllowed) {
    ScratchFolder folder;
    char library[MAX_PATH];
    GetModuleFileName(GetModuleHandle("dibkit.dll"), library, sizeof library);
    ASSERT_TRUE(CopyFile(library, "palettes.dll", TRUE));

    // A count, then one word for each channel, of which the low byte is used: 0x7701 gives 1.
    // Eight colours take 1 + 8 * 3 = 25 words, so that resource is complete and only its count is
    // refused.
    uint16_t two[] = {2, 0x7701, 2, 3, 4, 5, 0xFF06}, eight[25] = {8};
    const HANDLE update = BeginUpdateResource("palettes.dll", FALSE);
    UpdateResource(update, RT_RCDATA, "TWO", LANG_NEUTRAL, two, sizeof two);
    UpdateResource(update, RT_RCDATA, "EIGHT", LANG_NEUTRAL, eight, sizeof eight);
    ASSERT_TRUE(EndUpdateResource(update, FALSE));

    const HMODULE copy = LoadLibrary(folder.Path("palettes.dll").c_str());
    // The function is fetched from the copy by its export number, since the library the tests are
    // linked to has no such resource and gives null.
    const auto load = std::bit_cast<decltype(&ZelLoadResourcePalette)>(GetProcAddress(copy, MAKEINTRESOURCE(4)));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(TakeColors(load("TWO")), (Colors{0x010203, 0x040506}));
    EXPECT_EQ(load("EIGHT"), nullptr);
    EXPECT_EQ(ZelLoadResourcePalette("TWO"), nullptr);
    FreeLibrary(copy);
}

TEST(CopyHandle, MakesAnUnlockedBlockOfTheSameBytes) {
    const Bytes bytes{1, 2, 3, 4, 5};
    const GlobalBlock block = BlockOf(bytes), copy(CopyHandle(block.get()));
    ASSERT_NE(copy.get(), block.get());
    // Joining the flags catches a lock left on either block.
    EXPECT_EQ((GlobalFlags(block.get()) | GlobalFlags(copy.get())) & GMEM_LOCKCOUNT, 0u);
    const Locked<uint8_t> copied(copy.get());
    EXPECT_EQ(Bytes(copied.get(), copied.get() + GlobalSize(copy.get())), bytes);
}

}  // namespace
