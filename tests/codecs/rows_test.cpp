/*
 * Checks SwapRedAndBlue on random rows of 0 to 40 pixels, with the AVX2 path allowed and
 * forbidden.
 */
#include "codecs/rows.h"

#include <random>

#include "common/pixels/cpu.h"
#include "tests/support/pictures.h"

namespace {

// Rows of every length up to a few blocks, on either path.
TEST(Rows, RedAndBlueChangePlacesInEveryPixel) {
    std::mt19937 random(9);
    for (bool avx2 : {false, true}) {
        avx2Allowed = avx2;
        for (size_t pixels = 0; pixels <= 40; ++pixels) {
            // The extra byte 7 lies outside the span passed on, so a write beyond the row's end
            // shows.
            std::vector<uint8_t> source(3 * pixels), target(source.size() + 1, 7);
            std::ranges::generate(source, [&] { return static_cast<uint8_t>(random()); });
            SwapRedAndBlue(source, std::span(target).first(source.size()));
            for (size_t i = 0; i < source.size(); i += 3)
                ASSERT_EQ((std::array{target[i], target[i + 1], target[i + 2]}),
                          (std::array{source[i + 2], source[i + 1], source[i]}))
                    << pixels << " pixels, AVX2 " << avx2;
            ASSERT_EQ(target.back(), 7);
        }
    }
    // The flag is global, so later tests would otherwise depend on this one.
    avx2Allowed = true;
}

}  // namespace
