// Reads a TGA file as 24-bit colour.
#include <cstring>
#include <vector>

#include "codecs/complaint.h"
#include "codecs/exchange.h"
#include "codecs/file_reader.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/rastercodecs/tga_format.h"
#include "codecs/rows.h"
#include "common/win/text.h"

namespace {

constexpr int maxMapEnd = 16384;
constexpr uint8_t rightOriginFlag = 0x10, topOriginFlag = 0x20;
constexpr uint32_t bestPixelsPerByte = tgaMaxPacket / 2;
constexpr char endOfFileText[] = "get_byte: EOF/read error\n";

static_assert(UINT16_MAX * (1 + sizeof(uint32_t)) <= FileReader::windowBytes, "a row is taken in one piece");

bool IsMapped(TgaType type) {
    return type == TgaType::Mapped || type == TgaType::PackedMapped;
}

bool IsGray(TgaType type) {
    return type == TgaType::Gray || type == TgaType::PackedGray;
}

bool IsPacked(TgaType type) {
    return TgaType::PackedMapped <= type && type <= TgaType::PackedGray;
}

bool IsColorSize(int bits) {
    return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool IsReadable(const TgaHeader& header) {
    const bool knownType = IsPacked(header.type) || (TgaType::Mapped <= header.type && header.type <= TgaType::Gray);
    if (!knownType || !IsColorSize(header.pixelBits))
        return false;
    if (IsMapped(header.type) && (header.mapType != 1 || header.pixelBits > 16))
        return false;
    return header.mapType == 0 ||
           (IsColorSize(header.mapEntryBits) && header.mapOrigin + header.mapLength <= maxMapEnd);
}

// From one of the file's rows to the next.
int RowStep(const TgaHeader& header) {
    constexpr int stepByInterleave[] = {1, 2, 4, 1};
    return stepByInterleave[header.descriptor >> 6];
}

// How pixels or colour map entries are stored.
struct Encoding {
    explicit Encoding(int bits, std::span<const Bgr> map = {}, bool gray = false)
        : size((bits + 7) / 8), map(map), gray(gray) {}

    size_t size;               // in bytes
    std::span<const Bgr> map;  // has an entry for every value, or is empty when the values are colours
    bool gray;                 // the first byte is the grey level, and a second one, if any, alpha
};

Bgr DecodeColor(std::span<const uint8_t> bytes, const Encoding& encoding) {
    if (encoding.size >= sizeof(Bgr))
        return {bytes[0], bytes[1], bytes[2]};
    const int value = encoding.size == 1 ? bytes[0] : bytes[0] | bytes[1] << 8;
    if (!encoding.map.empty())
        return encoding.map[value];
    if (encoding.gray || encoding.size == 1)
        return Gray(bytes[0]);
    const auto channel = [value](int shift) { return ScaleToByte(value >> shift & 31, 31); };
    return Bgr{channel(0), channel(5), channel(10)};
}

// As many colours as the bytes hold whole.
void DecodeColors(std::span<const uint8_t> bytes, const Encoding& encoding, std::span<Bgr> colors) {
    const size_t whole = bytes.size() / encoding.size;
    const auto target = reinterpret_cast<uint8_t*>(colors.data());
    if (encoding.size == sizeof(Bgr) && whole <= tgaMaxPacket)
        CopyShort(bytes.data(), whole * sizeof(Bgr), target);
    else if (encoding.size == sizeof(Bgr))
        std::memcpy(target, bytes.data(), whole * sizeof(Bgr));
    else
        for (size_t i = 0; i < whole; ++i)
            colors[i] = DecodeColor(bytes.subspan(i * encoding.size, encoding.size), encoding);
}

// Reads as many of the colours as there are; false if that is not all.
bool ReadColors(FileReader& reader, const Encoding& encoding, std::span<Bgr> colors) {
    DecodeColors(reader.Take(colors.size() * encoding.size), encoding, colors);
    return reader.Ok();
}

// What is left of a packet, which may run on into the next row.
struct Packet {
    size_t count = 0;
    bool isRun = false;
    Bgr color{};
};

enum class RowResult { Complete, RowCut, PacketCut, LiteralsCut };

// The row's packets are parsed where the reader holds them, for a row can take no more than a lead byte to a pixel.
RowResult ReadPackedRow(FileReader& reader, const Encoding& encoding, Packet& packet, std::span<Bgr> row) {
    const std::span<const uint8_t> bytes = reader.Peek(row.size() * (1 + encoding.size));
    size_t used = 0;
    const auto end = [&](RowResult result) {
        reader.Skip(used);
        return result;
    };
    for (size_t x = 0; x < row.size();) {
        if (packet.count == 0) {
            if (used == bytes.size())
                return end(RowResult::PacketCut);
            const uint8_t lead = bytes[used++];
            packet.count = lead % tgaMaxPacket + 1;
            packet.isRun = lead & tgaRunFlag;
            if (packet.isRun) {
                if (bytes.size() - used < encoding.size)
                    return end(RowResult::PacketCut);
                packet.color = DecodeColor(bytes.subspan(used, encoding.size), encoding);
                used += encoding.size;
            }
        }
        const auto part = row.subspan(x, std::min(packet.count, row.size() - x));
        if (packet.isRun) {
            std::ranges::fill(part, packet.color);
        } else {
            const size_t wanted = part.size() * encoding.size;
            DecodeColors(bytes.subspan(used, std::min(wanted, bytes.size() - used)), encoding, part);
            if (bytes.size() - used < wanted)
                return end(RowResult::LiteralsCut);
            used += wanted;
        }
        packet.count -= part.size();
        x += part.size();
    }
    return end(RowResult::Complete);
}

std::string CutText(RowResult result, int row) {
    switch (result) {
    case RowResult::PacketCut: return Format("load_tga_image: read error in rle row %i\n", row);
    case RowResult::LiteralsCut: return Format("load_tga_image: read err 3 in row %i\n", row);
    default: return Format("load_tga_image: read error in row %i\n", row);
    }
}

// `rows` begins at the file's origin. Those that a cut file lacks are left as they are.
void ReadRows(FileReader& reader, const TgaHeader& header, const Encoding& encoding, PixelView rows) {
    const int step = RowStep(header);
    Packet packet;
    for (int pass = 0; pass < step; ++pass)
        for (int y = pass; y < rows.height; y += step) {
            const std::span<Bgr> row = rows.RowOf<Bgr>(y);
            const RowResult result = IsPacked(header.type)               ? ReadPackedRow(reader, encoding, packet, row)
                                     : ReadColors(reader, encoding, row) ? RowResult::Complete
                                                                         : RowResult::RowCut;
            if (result != RowResult::Complete)
                return Complain(CutText(result, y));
        }
    if (packet.count > 0)
        Complain("load_tga_image: overread image.\n");
}

// Reads all that comes before the pixels. `map` gets an entry for every pixel value, black where the file has none.
std::optional<TgaHeader> ReadHeader(FileReader& reader, std::vector<Bgr>& map) {
    const auto fail = [](const char* text) {
        Complain(text);
        return std::nullopt;
    };
    const auto header = reader.Read<TgaHeader>();
    if (!reader.Ok())
        return fail(endOfFileText);
    if (!IsReadable(header))
        return std::nullopt;
    reader.Take(header.idLength);
    if (!reader.Ok())
        return fail("load_tga_header: read error in id field\n");
    if (header.mapType != 0) {
        map.resize(UINT16_MAX + 1);
        if (!ReadColors(reader, Encoding(header.mapEntryBits),
                        std::span(map).subspan(header.mapOrigin, header.mapLength)))
            return fail(endOfFileText);
    }
    return header;
}

Dib ReadTga(FileReader& reader) {
    std::vector<Bgr> map;
    const std::optional<TgaHeader> header = ReadHeader(reader, map);
    if (!header || !IsBelievable(header->width, header->height, reader.FileBytes(), bestPixelsPerByte))
        return {};
    Dib dib = Dib::Allocate(header->width, header->height, 24);
    if (!dib)
        return {};
    const Encoding encoding(header->pixelBits, IsMapped(header->type) ? map : std::span<const Bgr>{},
                            IsGray(header->type));
    const PixelView rows = dib.Pixels();
    ReadRows(reader, *header, encoding, header->descriptor & topOriginFlag ? rows : rows.TopDown());
    if (header->descriptor & rightOriginFlag)
        for (int y = 0; y < rows.height; ++y)
            std::ranges::reverse(rows.RowOf<Bgr>(y));
    return dib;
}

}  // namespace

uint8_t* WINAPI TGALoad(const char* path, HGLOBAL header) {
    FileReader reader(path);
    return reader ? HandOver(ReadTga(reader), header) : nullptr;
}
