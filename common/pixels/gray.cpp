#include "common/pixels/gray.h"

namespace {

// The largest channel, darkened the more the darker its hue looks. Ties go to red, and then to blue.
Bgr Grayed(Bgr color, int strength) {
    const int largest = std::max({color.red, color.green, color.blue});
    const int weight = color.red == largest ? 2 : color.blue == largest ? 3 : 1;
    return Gray(static_cast<uint8_t>(std::max(largest - weight * strength, 0)));
}

}  // namespace

void ApplyGray(const Dib& source, Dib& target, int strength) {
    std::ranges::transform(source.header.UsedColors(), target.header.colors,
                           [=](RGBQUAD entry) { return ToQuad(Grayed(ToBgr(entry), strength)); });
    if (source.header.biBitCount != 24)
        return;
    for (int y = 0; y < source.header.biHeight; ++y)
        std::ranges::transform(source.Pixels().RowOf<Bgr>(y), target.Pixels().RowOf<Bgr>(y).begin(),
                               [=](Bgr color) { return Grayed(color, strength); });
}

bool HasGrayTable(const LayerHeader& header) {
    return std::ranges::all_of(header.UsedColors(), [](RGBQUAD entry) { return ToBgr(entry) == Gray(entry.rgbRed); });
}
