// Writes a version 5 PCX file.
#include <vector>

#include "codecs/exchange.h"
#include "codecs/rastercodecs/pcx_format.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "common/win/files.h"

namespace {

// PCXSave turns the source header into a PCX header, then writes that, the run-length coded rows
// from the top down and, for 8 bits, the 256-colour palette. Palette pictures go out as one plane
// of packed rows, and 24-bit ones as separate red, green and blue lines.
constexpr uint8_t version = 5;
constexpr uint16_t monochromeKind = 1, colorKind = 2;

template <size_t count>
std::array<Rgb, count> FirstColors(const LayerHeader& header) {
    // Starts out all black, so places beyond the used colours stay black.
    std::array<Rgb, count> colors{};
    const auto used = header.UsedColors();
    std::ranges::transform(used.first(std::min(used.size(), count)), colors.begin(), ToRgb);
    return colors;
}

// Nothing when the picture is too large for the fields.
std::optional<PcxHeader> Describe(const LayerHeader& source) {
    const int planes = source.biBitCount == 24 ? 3 : 1;
    const int bytesPerLine = planes == 3 ? source.biWidth : source.Stride();
    // The fields hold the last column and row, so a size of 65536 still fits them. A 24-bit
    // picture that wide fails on its 65536 bytes per line, while a 1-bit one needs only 8192.
    if (source.biWidth - 1 > UINT16_MAX || source.biHeight - 1 > UINT16_MAX || bytesPerLine > UINT16_MAX)
        return std::nullopt;
    return PcxHeader{
        .manufacturer = pcxManufacturer,
        .version = version,
        .encoding = pcxRunLengthEncoding,
        .bitsPerPlane = static_cast<uint8_t>(source.biBitCount / planes),
        .xMax = static_cast<uint16_t>(source.biWidth - 1),
        .yMax = static_cast<uint16_t>(source.biHeight - 1),
        .colors = FirstColors<16>(source),
        .planes = static_cast<uint8_t>(planes),
        .bytesPerLine = static_cast<uint16_t>(bytesPerLine),
        .paletteKind = source.biBitCount == 1 ? monochromeKind : colorKind,
    };
}

// Encodes every `step`th byte. `packed` has room for two bytes to each. Returns the part that is used.
template <size_t step>
std::span<const uint8_t> PackLine(std::span<const uint8_t> line, std::span<uint8_t> packed) {
    // In a photograph runs end at random. To spare the branch, every byte is written as if it ended its run, and is
    // overwritten if it did not.
    size_t size = 0, run = 1;
    // The count byte is written first, and a lone value below 0xC0 then lands on top of it.
    // `endsRun` is 0 or 1 and serves as a mask: 1 advances `size` and resets `run` to 1, 0 keeps
    // `size` and lengthens `run`. The bytes 5, 5, 5, 200 become 0xC3, 5, 0xC1, 200.
    const auto put = [&](size_t value, size_t endsRun) {
        const size_t counted = (run > 1) | (value >= pcxRunFlags);
        packed[size] = static_cast<uint8_t>(pcxRunFlags + run);
        packed[size + counted] = static_cast<uint8_t>(value);
        size += (1 + counted) & -endsRun;
        run = 1 + (run & (endsRun - 1));
    };
    size_t i = 0;
    for (; i + step < line.size(); i += step)
        put(line[i], (line[i] != line[i + step]) | (run == pcxMaxRun));
    // The last byte has no successor to compare with and always ends its run, so no run crosses
    // into the next line. The line must not be empty.
    put(line[i], true);
    return packed.first(size);
}

void WriteRows(FileWriter& file, const PcxHeader& header, ConstPixelView rows) {
    // The worst case is a line of single values from 0xC0 up, which take two bytes each.
    std::vector<uint8_t> packed(2 * header.bytesPerLine);
    for (int y = 0; y < rows.height && file; ++y) {
        if (header.planes == 1)
            file.Write(PackLine<1>({rows.At(0, y), header.bytesPerLine}, packed));
        else
            for (size_t channel : {offsetof(Bgr, red), offsetof(Bgr, green), offsetof(Bgr, blue)})
                file.Write(PackLine<sizeof(Bgr)>(rows.Row(y).subspan(channel), packed));
    }
}

}  // namespace

BOOL WINAPI PCXSave(const char* path, HGLOBAL header, const uint8_t* bits) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    const std::optional<PcxHeader> pcx = source && IsFileDepth(source->biBitCount) ? Describe(*source) : std::nullopt;
    if (!pcx)
        return FALSE;

    // Opened only once the header is known to fit, so a refused picture creates no file.
    FileWriter file(path);
    file.Write(BytesOf(*pcx));
    WriteRows(file, *pcx, PackedRows(*source, bits).TopDown());
    if (source->biBitCount == 8)
        file.Write(BytesOf(PcxPalette{pcxPaletteSignature, FirstColors<256>(*source)}));
    return file.Close();
}
