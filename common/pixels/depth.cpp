#include "common/pixels/depth.h"

#include <array>

#include "common/pixels/nearest_color.h"
#include "common/win/header_block.h"
#include "common/win/palettes.h"
#include "libs/dibkit/dibkit.h"

namespace {

// Numbers colours in the order in which they are first met, and lists them in a colour table.
class ColorNumbers {
public:
    explicit ColorNumbers(std::span<RGBQUAD> table) : table(table) { keys.fill(noKey); }

    bool Full() const { return count == table.size(); }

    // Only until the table is full.
    uint8_t NumberOf(Bgr color) {
        const COLORREF key = ToColorRef(color);
        size_t place = uint32_t{key} * goldenRatio >> (32 - placeBits);
        while (keys[place] != key && keys[place] != noKey)
            place = (place + 1) % keys.size();
        if (keys[place] == noKey) {
            keys[place] = key;
            numbers[place] = static_cast<uint8_t>(count);
            table[count++] = ToQuad(color);
        }
        return numbers[place];
    }

private:
    static constexpr int placeBits = 12;
    static constexpr uint32_t goldenRatio = 0x9E3779B1;
    static constexpr COLORREF noKey = CLR_INVALID;

    std::span<RGBQUAD> table;
    size_t count = 0;
    std::array<COLORREF, 1 << placeBits> keys;
    std::array<uint8_t, 1 << placeBits> numbers;
};

// False as soon as the colours fill the table.
bool KeepExactColors(ConstPixelView source, Dib& target, Progress progress) {
    ColorNumbers numbers(target.header.colors);
    const ProgressRun run(progress, source.height);
    for (int y = 0; y < source.height; ++y) {
        uint8_t* index = target.Pixels().At(0, y);
        for (Bgr color : source.RowOf<Bgr>(y)) {
            *index++ = numbers.NumberOf(color);
            if (numbers.Full())
                return false;
        }
        run.Step();
    }
    return true;
}

void MapOntoPalette(ConstPixelView source, Dib& target, std::span<const RGBQUAD> palette, Progress progress) {
    NearestColor nearest(palette);
    const ProgressRun run(progress, source.height);
    for (int y = 0; y < source.height; ++y) {
        nearest.MapRow(source.RowOf<Bgr>(y), target.Pixels().Row(y));
        run.Step();
    }
    std::ranges::copy(palette, target.header.colors);
}

// The header of `source` at another depth, still without pixels.
std::optional<LayerHeader> HeaderAt(const Dib& source, int bitCount) {
    LayerHeader header = source.header;
    if (!source || !header.Reshape(header.biWidth, header.biHeight, bitCount))
        return std::nullopt;
    header.biClrUsed = ColorCount(bitCount);
    return header;
}

}  // namespace

Dib RepackDib(const Dib& source, int bitCount) {
    const int from = source.header.biBitCount;
    if (from == bitCount)
        return source.Clone();
    std::optional<LayerHeader> header = HeaderAt(source, bitCount);
    if (!header)
        return {};
    if (bitCount == 8)
        header->biClrUsed = ColorCount(from);

    // Without an update the library only reads the pixels.
    uint8_t* const bits = const_cast<uint8_t*>(source.bits.data());
    return {*header, PageBuffer::Adopt(changeBits(HeaderBlock(source.header), bits, from, bitCount, FALSE),
                                       header->biSizeImage)};
}

Dib ReduceTo8Bit(const Dib& source, std::span<const RGBQUAD> palette, Progress progress) {
    const std::optional<LayerHeader> header = HeaderAt(source, 8);
    // Each of the two ways writes every pixel.
    Dib result = header ? Dib::ForOverwrite(*header, source.Extent()) : Dib{};
    if (result && !KeepExactColors(source.Pixels(), result, progress))
        MapOntoPalette(source.Pixels(), result, palette, progress);
    return result;
}

std::vector<RGBQUAD> PopularColors(const Dib& source) {
    const GdiObject<HPALETTE> palette(CreateBIPalette(&source.header, source.bits.data(), PaletteMode::Popular));
    return PaletteColors(palette.get());
}

Dib ReduceToPopularColors(const Dib& source, Progress progress) {
    const std::vector<RGBQUAD> palette = PopularColors(source);
    return palette.empty() ? Dib{} : ReduceTo8Bit(source, palette, progress);
}
