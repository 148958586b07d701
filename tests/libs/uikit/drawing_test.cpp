/*
 * Checks two drawing helpers of uikit by their results: the pixels that BrziZel leaves in a real
 * window, and the LOGFONT behind a font from CreateZelFont.
 */
#include "common/win/guards.h"
#include "libs/uikit/uikit.h"
#include "tests/support/pictures.h"

namespace {

TEST(Bevel, DrawsTwoLightAndTwoDarkEdgesWithoutTheirFarEnds) {
    const HWND window = CreateWindowEx(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 50, 50, 40, 40, nullptr,
                                       nullptr, nullptr, nullptr);
    const WindowDC dc(window);
    // A black ground makes each pixel that the bevel leaves alone read as 0.
    PatBlt(dc, 0, 0, 40, 40, BLACKNESS);
    constexpr int light = 0xFF0000, dark = 0x0000FF;
    // The bevel spans columns 1 to 4 and rows 0 to 2. The light edges start at (1, 0) and the dark
    // ones at (4, 2), and the corners where they would meet, (4, 0) and (1, 2), stay black. One of
    // 1 x 1 is all far ends, so it succeeds without drawing.
    EXPECT_TRUE(BrziZel(window, 1, 0, 4, 3, light, dark, 1));
    EXPECT_TRUE(BrziZel(window, 0, 3, 1, 1, light, dark, 1));

    Rows drawn(4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            drawn[y].push_back(GetPixel(dc, x, y));
    EXPECT_EQ(drawn, (Rows{
                         {0, light, light, light, 0, 0},
                         {0, light, 0, 0, dark, 0},
                         {0, 0, dark, dark, dark, 0},
                         {0, 0, 0, 0, 0, 0},
                     }));
    DestroyWindow(window);
}

TEST(Font, IsSwissAtEveryHeightButOne) {
    for (auto [height, family] : {std::pair<int, BYTE>(16, FF_SWISS), {27, FF_DONTCARE}}) {
        const GdiObject<HFONT> font(CreateZelFont(1, 0, FW_BOLD, 7, height));
        LOGFONT made{};
        // GetObject gives back the request, not the font that GDI picks for it, so the values
        // compare exactly on any machine.
        ASSERT_TRUE(GetObject(font.get(), sizeof made, &made));
        EXPECT_EQ(std::tuple(made.lfItalic, made.lfUnderline, made.lfWeight, made.lfWidth, made.lfHeight),
                  std::tuple(1, 0, FW_BOLD, 7, height));
        EXPECT_EQ(std::tuple(made.lfCharSet, made.lfQuality, made.lfPitchAndFamily),
                  std::tuple(DEFAULT_CHARSET, PROOF_QUALITY, family));
        EXPECT_STREQ(made.lfFaceName, "");
    }
}

}  // namespace
