// The exports that talk to the user.
#include <bit>

#include "common/win/files.h"
#include "tests/libs/dibkit/harness.h"
#include "tests/support/desktop.h"
#include "tests/support/host.h"
#include "tests/support/message_log.h"

namespace {

TEST(ColorBox, GivesTheChoiceOrElseTheInitialColor) {
    constexpr int redEdit = 706;
    for (auto [button, expected] : {std::pair(IDOK, RGB(200, 20, 30)), {IDCANCEL, RGB(10, 20, 30)}}) {
        COLORREF custom[16] = {};
        // CMUColor returns only once its box is closed, so it has to run alongside the test, which
        // types and presses the button meanwhile. Typing changes red alone, from 10 to 200, and
        // Cancel has to drop that.
        UserCall chosen([&] { return CMUColor(nullptr, RGB(10, 20, 30), custom); });
        const Dialog box = WaitForDialog(GetCurrentProcessId());
        box.Type(redEdit, "200");
        box.Close(button);
        EXPECT_EQ(chosen.Get(), expected);
    }
}

TEST(Messages, AForeignPaletteFileIsNamedAndChangesNothing) {
    const ScratchFolder folder;
    MessageLog messages("dibkit.dll");
    const std::string longWord(5000, 'Z');
    // The first and last files start correctly but announce 8 and 3 colours, counts the loader
    // does not take; 2 would do. The first needs its length spelled out, as its zero bytes would
    // end it early.
    const std::tuple<PaletteKind, std::string_view, const char*> cases[] = {
        {PaletteKind::Binary, {"\0\3\10\0", 4}, "This is not a >ZelBin Palette<"},
        {PaletteKind::Text, longWord, "This is not a 'ZelAscii Palette'"},
        {PaletteKind::Jasc, "JASC-PAL 0100 3", "This is not a JASC-PALETTE"},
    };
    for (auto [kind, file, message] : cases) {
        WriteBytes("palette", TextBytes(file));
        Dib dib = IndexedDib({0x010203, 0x040506}, {{1}});
        // The depth passed in comes back when the file is rejected.
        EXPECT_EQ(LoadPalette("palette", HeaderBlock(dib.header), dib.bits.data(), kind, 1, nullptr, nullptr, nullptr),
                  1);
        EXPECT_EQ(messages.Take(), message);
        EXPECT_EQ(ColorsOf(dib.header.UsedColors()), (Colors{0x010203, 0x040506}));
    }
}

TEST(Messages, ABrokenChannelMaskGivesTheSpectrum) {
    MessageLog messages("dibkit.dll");
    Dib dib = Dib::Allocate(1, 1, 16);
    dib.header.biCompression = BI_BITFIELDS;
    // With BI_BITFIELDS the colour table begins with the channel masks. 0x0F0F has a gap between
    // its bits, so it cannot be one channel. The substitute palette ends in 0xE0E0C0: 7 * 32 for
    // red and green, 3 * 64 for blue.
    dib.header.colors[0] = std::bit_cast<RGBQUAD>(0x0F0F);
    EXPECT_EQ(TakeColors(CreateBIPalette(&dib.header, dib.bits.data(), PaletteMode::Popular)).at(255), 0xE0E0C0);
    EXPECT_EQ(messages.Take(), "These DWORD masks look strange!\n\nI'm going to substitute a halftone palette.");
}

TEST(Messages, ASweepBetweenEqualColorsPaintsNothing) {
    MessageLog messages("dibkit.dll");
    Dib dib = DibOf(8, {{1, 2}});
    constexpr BYTE both = 7;
    ZelAnimations(HeaderBlock(dib.header), 8, dib.bits.data(), nullptr, nullptr, SweepSide::Left, SweepArea::All, 0, 0,
                  both, both, 0, 0, 0, 0, 0, 0, 0, AnimationMode::Sweep, FALSE, LogBegin, LogStep, LogEnd);
    // The colours are compared before any progress begins, so the log stays empty.
    EXPECT_EQ(messages.Take(), "FROM color and TO color are the same");
    EXPECT_EQ(RowsOf(dib.Pixels()), (Rows{{1, 2}}));
    EXPECT_EQ(TakeProgressLog(), "");
}

}  // namespace
