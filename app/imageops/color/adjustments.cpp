/*
 * Turns offsets into a lookup table for each channel, which MapColors can then apply to a picture.
 */
#include "app/imageops/color/adjustments.h"

namespace {

// An offset of 100 adds 25 to values below 64, 33 below 128, 50 below 194 and 100 from there on.
// The division rounds toward zero.
int GammaShare(int value, int offset) {
    return offset / (value < 64 ? 4 : value < 128 ? 3 : value < 194 ? 2 : 1);
}

ChannelTable AdjustTable(int offset, int gamma = 0) {
    return Tabulate([=](int value) {
        // The share depends on the value after the first offset, so that one is clamped first. The
        // sum may leave the byte range again, and Tabulate clamps it.
        const int shifted = ClampToByte(value + offset);
        return shifted + GammaShare(shifted, gamma);
    });
}

}  // namespace

ChannelTables ColorizeTables(int red, int green, int blue) {
    // ChannelTables starts with blue, the reverse of the parameters.
    return {AdjustTable(blue), AdjustTable(green), AdjustTable(red)};
}

ChannelTables ColorAdjustTables(int brightness, int gammaRed, int gammaGreen, int gammaBlue) {
    return {AdjustTable(brightness, gammaBlue), AdjustTable(brightness, gammaGreen), AdjustTable(brightness, gammaRed)};
}

ChannelTables NegativeTables() {
    return ForAllChannels(Tabulate([](int value) { return 255 - value; }));
}
