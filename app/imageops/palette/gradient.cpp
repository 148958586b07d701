#include "app/imageops/palette/gradient.h"

#include "common/pixels/stepping.h"

namespace {

void FillChannel(std::span<RGBQUAD> entries, BYTE RGBQUAD::*channel, int from, int to) {
    to = std::max(from, to);
    DecimalAccumulator rise(to - from, static_cast<int>(entries.size()));
    // The fraction starts a step ahead, which makes up for the digits that are cut off.
    rise.Carry();
    for (RGBQUAD& entry : entries) {
        from = std::min(from + rise.Next(), to);
        entry.*channel = static_cast<BYTE>(from);
    }
}

}  // namespace

void CreatePaletteGradient(std::span<RGBQUAD> entries, Bgr from, Bgr to) {
    if (entries.empty())
        return;
    FillChannel(entries, &RGBQUAD::rgbRed, from.red, to.red);
    FillChannel(entries, &RGBQUAD::rgbGreen, from.green, to.green);
    FillChannel(entries, &RGBQUAD::rgbBlue, from.blue, to.blue);
}
