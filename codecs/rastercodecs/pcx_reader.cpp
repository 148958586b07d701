// Reads a run-length encoded PCX file.
#include <cstring>
#include <vector>

#include "codecs/complaint.h"
#include "codecs/exchange.h"
#include "codecs/rastercodecs/pcx_format.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "common/pixels/gray_ramp.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"

namespace {

constexpr int maxPlanes = 4;

// Expands the data a line at a time, all planes together. A run may carry on into the next line.
class LineDecoder {
public:
    LineDecoder(std::span<const uint8_t> data, size_t lineBytes) : data(data), buffer(lineBytes + pcxMaxRun + 1) {}

    // Empty when the data ends first.
    std::span<const uint8_t> Next();

    // The bytes that the last run has left over, and the data after it.
    size_t Surplus() const { return surplus; }
    std::span<const uint8_t> Rest() const { return data; }

private:
    std::span<const uint8_t> data;
    std::vector<uint8_t> buffer;
    size_t surplus = 0;
};

std::span<const uint8_t> LineDecoder::Next() {
    constexpr size_t shortRun = 16;
    const std::span<uint8_t> line = buffer;
    const std::span<const uint8_t> input = data;
    const size_t lineBytes = line.size() - pcxMaxRun - 1;
    std::ranges::copy(line.subspan(lineBytes).first(surplus), line.begin());

    // In a photograph runs and single bytes alternate at random, so both go the same way, without a branch.
    size_t read = 0, filled = surplus;
    while (filled < lineBytes) {
        if (read == input.size())
            return {};
        const size_t lead = input[read], isRun = (lead + 256 - pcxRunFlags) / 256;
        read += 1 + isRun;
        if (read > input.size())
            return {};
        const size_t count = 1 + isRun * (lead - pcxRunFlags - 1);
        std::memset(line.subspan(filled, shortRun).data(), input[read - 1], shortRun);
        if (count > shortRun)
            std::memset(line.subspan(filled, count).data(), input[read - 1], count);
        filled += count;
    }
    data = input.subspan(read);
    surplus = filled - lineBytes;
    return line.first(lineBytes);
}

bool IsTrueColor(const PcxHeader& header) {
    return header.planes >= 3 && header.bitsPerPlane == 8;
}

bool HasBitmapRows(const PcxHeader& header) {
    return header.planes == 1 && IsPaletteDepth(header.bitsPerPlane);
}

bool IsReadable(const PcxHeader& header) {
    if (header.manufacturer != pcxManufacturer || header.encoding != pcxRunLengthEncoding || header.planes == 0 ||
        !(IsPaletteDepth(header.bitsPerPlane) || header.bitsPerPlane == 2) || header.xMax < header.xMin ||
        header.yMax < header.yMin ||
        header.bytesPerLine < PackedRowBytes(header.xMax - header.xMin + 1, header.bitsPerPlane))
        return false;
    if (header.planes > maxPlanes)
        Complain("Can't handle more than 4 planes.");
    else if (header.planes > 1 && header.bitsPerPlane > 1 && !IsTrueColor(header))
        Complain("Can't handle more than 1 bit per pixel.");
    else
        return true;
    return false;
}

// A fourth plane holds alpha, which is dropped.
void JoinColorPlanes(std::span<const uint8_t> line, size_t planeBytes, std::span<Bgr> row) {
    const auto red = line, green = line.subspan(planeBytes), blue = line.subspan(2 * planeBytes);
    for (size_t x = 0; x < row.size(); ++x)
        row[x] = {blue[x], green[x], red[x]};
}

// For one plane of two bits, or several of one.
void JoinIndexBits(std::span<const uint8_t> line, const PcxHeader& header, std::span<uint8_t> row) {
    const size_t bits = header.bitsPerPlane;
    for (size_t plane = 0; plane < header.planes; ++plane) {
        const auto bytes = line.subspan(plane * header.bytesPerLine);
        for (size_t x = 0; x < row.size(); ++x)
            row[x] |= (bytes[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1 << bits) - 1)) << plane;
    }
}

bool ReadRows(LineDecoder& decoder, const PcxHeader& header, Dib& dib) {
    const PixelView rows = PackedRows(dib.header, dib.bits.data());
    for (int y = 0; y < rows.height; ++y) {
        const auto line = decoder.Next();
        if (line.empty())
            return false;
        if (IsTrueColor(header))
            JoinColorPlanes(line, header.bytesPerLine, dib.Pixels().RowOf<Bgr>(y));
        else if (HasBitmapRows(header))
            std::ranges::copy(line.first(rows.width), rows.Row(y).begin());
        else
            JoinIndexBits(line, header, rows.Row(y));
    }
    if (decoder.Surplus() > 0)
        Complain("repeat count spans end of image.");
    return true;
}

void SetColors(std::span<const Rgb> colors, LayerHeader& target) {
    std::ranges::transform(colors, target.colors, [](Rgb color) { return ToQuad(color); });
}

// `rest` follows the pixels. A 256-colour palette that is cut short, or has lost its signature, is still used: the
// colours that it lacks are black, and a missing signature shifts the colours by a byte.
void ReadColors(std::span<const uint8_t> rest, const PcxHeader& header, LayerHeader& target) {
    if (header.planes == 1 && header.bitsPerPlane == 8) {
        PcxPalette palette{};
        std::ranges::copy(rest.first(std::min(rest.size(), sizeof palette)), reinterpret_cast<uint8_t*>(&palette));
        if (rest.empty() || palette.signature != pcxPaletteSignature)
            Complain("bad color map signature.");
        return SetColors(palette.colors, target);
    }
    SetColors(header.colors, target);
    if (target.biBitCount == 8)
        target.biClrUsed = static_cast<DWORD>(header.colors.size());
    if (target.biBitCount == 1 && ToBgr(target.colors[0]) == ToBgr(target.colors[1]))
        FillGrayRamp(target.UsedColors());
}

Dib ReadPcx(std::span<const uint8_t> file) {
    ByteReader reader(file);
    const auto header = reader.Read<PcxHeader>();
    if (!IsReadable(header))
        return {};
    const int width = header.xMax - header.xMin + 1, height = header.yMax - header.yMin + 1;
    const size_t lineBytes = header.bytesPerLine * header.planes;
    if (uint64_t{lineBytes} * height > uint64_t{reader.Rest().size()} * pcxMaxRun / 2)
        return {};

    Dib dib = Dib::Allocate(width, height, IsTrueColor(header) ? 24 : HasBitmapRows(header) ? header.bitsPerPlane : 8);
    LineDecoder decoder(reader.Rest(), lineBytes);
    if (!dib || !ReadRows(decoder, header, dib))
        return {};
    ReadColors(decoder.Rest(), header, dib.header);
    return dib;
}

}  // namespace

uint8_t* WINAPI PCXLoad(const char* path, HGLOBAL header) {
    const std::optional<PageBuffer> file = ReadWholeFile(path);
    return file ? HandOver(ReadPcx(file->Bytes()), header) : nullptr;
}
