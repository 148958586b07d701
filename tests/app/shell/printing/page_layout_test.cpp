/*
 * Compares the rectangle that PlaceOnPage returns with the one expected for a table of pictures,
 * setups and printers.
 */
#include "app/shell/printing/page_layout.h"

#include "tests/support/pictures.h"

namespace {

TEST(PageLayout, PlacesThePictureInEachStyle) {
    // The fax has 200 dots across to 100 down, so a picture of 100 x 50 that fills 1600 dots in
    // width takes 1600 / 2 / 2 = 400 in height, centred at (1100 - 400) / 2 = 350.
    constexpr PrinterMetrics laser{{4800, 6600}, {600, 600}}, fax{{1600, 1100}, {200, 100}};
    constexpr PageSetup custom{.pageStyle = PageStyle::Custom, .margins = {10, 25, 50, 200}};
    const struct {
        Size picture;
        PageSetup setup;
        PrinterMetrics printer;
        Rect place;
    } cases[] = {
        {{100, 50}, {}, laser, {0, 2100, 4800, 2400}},
        {{100, 50}, {.centerImage = false}, laser, {0, 0, 4800, 2400}},
        {{100, 50}, {}, fax, {0, 350, 1600, 400}},
        {{4000, 8000}, {}, laser, {0, -1500, 4800, 9600}},
        {{100, 50}, {.pageStyle = PageStyle::FitToPage}, laser, {0, 0, 4800, 6600}},
        {{100, 50}, custom, laser, {24, 29, 120, 240}},
        {{100, 50}, custom, fax, {72, 173, 360, 1440}},
        {{100, 50}, {}, {}, {}},
        {{100, 50}, custom, {}, {}},
    };
    for (const auto& [picture, setup, printer, place] : cases)
        EXPECT_EQ(PlaceOnPage(picture, setup, printer), place);
    // 4800 * 1,000,000 exceeds 32 bits, and a wrapped height could end the picture too early.
    EXPECT_GT(PlaceOnPage({1, 1'000'000}, {}, laser).Bottom(), laser.page.height);
}

}  // namespace
