#include "app/imageops/color/channel_tables.h"

#include "common/pixels/mask_runs.h"

namespace {

Bgr MapColor(Bgr color, const ChannelTables& tables) {
    return {tables.blue[color.blue], tables.green[color.green], tables.red[color.red]};
}

void MapRun(std::span<const uint8_t> source, uint8_t* target, const ChannelTables& tables) {
    for (size_t i = 0; i < source.size(); i += sizeof(Bgr)) {
        target[i] = tables.blue[source[i]];
        target[i + 1] = tables.green[source[i + 1]];
        target[i + 2] = tables.red[source[i + 2]];
    }
}

}  // namespace

void MapChannels(ConstPixelView source, PixelView target, const ChannelTables& tables) {
    for (int y = 0; y < source.height; ++y)
        MapRun(source.Row(y), target.At(0, y), tables);
}

void MapChannels(ConstPixelView source, PixelView target, MaskView mask, const ChannelTables& tables) {
    for (int y = 0; y < source.height; ++y)
        for (Span run : UnmaskedRuns(mask.Row(y)))
            MapRun(source.Row(y, run), target.At(run.begin, y), tables);
}

void MapColors(const Dib& source, Dib& target, const ChannelTables& tables, TableEntries entries) {
    const std::span<const RGBQUAD> colors =
        entries == TableEntries::All ? source.header.colors : source.header.UsedColors();
    std::ranges::transform(colors, target.header.colors,
                           [&](RGBQUAD entry) { return ToQuad(MapColor(ToBgr(entry), tables)); });
    if (source.header.biBitCount == 24)
        MapChannels(source.Pixels(), target.Pixels(), tables);
}
