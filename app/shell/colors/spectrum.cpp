/*
 * Builds the table of spectrum colours at compile time and finds a colour's block in it. Each band
 * gives one ramp, and the ramps are stored end to end.
 */
#include "app/shell/colors/spectrum.h"

namespace {

// A channel that stays 0 throughout a band.
constexpr int off = -1;

// Where a ramp starts. It rises by 1 a block, until one of its channels is full.
struct Band {
    int red, green, blue;
};

constexpr Band bands[] = {
    {0, 0, 0},      {0, off, off},  {off, 0, off},  {off, off, 0},  {0, 0, off},    {0, off, 0},
    {off, 0, 0},    {64, 0, 0},     {0, 64, 0},     {64, 64, 0},    {0, 0, 64},     {64, 0, 64},
    {0, 64, 64},    {128, 64, 0},   {64, 128, 0},   {128, 128, 64}, {64, 0, 128},   {128, 64, 128},
    {64, 128, 128}, {128, 0, 64},   {0, 128, 64},   {128, 64, 64},  {0, 64, 128},   {64, 64, 128},
    {64, 128, 64},  {128, off, 64}, {off, 128, 64}, {128, 64, off}, {off, 64, 128}, {64, off, 128},
};

constexpr std::array<Bgr, spectrumBlocks> MakeSpectrum() {
    std::array<Bgr, spectrumBlocks> colors{};
    auto next = colors.begin();
    for (const Band& band : bands)
        for (int step = 0; step + std::max({band.red, band.green, band.blue}) <= 255; ++step) {
            const auto level = [=](int start) { return static_cast<uint8_t>(start == off ? 0 : start + step); };
            *next++ = {level(band.blue), level(band.green), level(band.red)};
        }
    return colors;
}

}  // namespace

constexpr std::array<Bgr, spectrumBlocks> spectrum = MakeSpectrum();

std::optional<int> FindSpectrumBlock(Bgr color, bool verticalStrip) {
    constexpr int places = spectrumBlocks / spectrumLanes;
    for (int i = 0; i < spectrumBlocks; ++i) {
        // Colours repeat, black alone starts seven ramps, so the search order decides which block
        // is found. With 1280 places, a vertical strip starts at block 5116, the first lane of the
        // last place; a horizontal one follows lane 0 through blocks 0, 4, 8.
        const int place = verticalStrip ? places - 1 - i / spectrumLanes : i % places;
        const int lane = verticalStrip ? i % spectrumLanes : i / places;
        if (const int block = place * spectrumLanes + lane; spectrum[block] == color)
            return block;
    }
    return std::nullopt;
}
