// Reads a portable pixmap or greymap as 24-bit colour.
#include "codecs/exchange.h"
#include "codecs/rastercodecs/ppm_format.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/rows.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"

namespace {

bool IsDigit(char c) {
    return '0' <= c && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || ('\t' <= c && c <= '\r');
}

// A comment counts as the line break that ends it. The end of the file gives 0.
char ReadCharacter(ByteReader& reader) {
    char c = reader.Read<char>();
    if (c == '#')
        while (reader.Ok() && c != '\n' && c != '\r')
            c = reader.Read<char>();
    return c;
}

char ReadVisibleCharacter(ByteReader& reader) {
    char c = ReadCharacter(reader);
    while (IsSpace(c))
        c = ReadCharacter(reader);
    return c;
}

// Takes the character after the number too, whatever it is: some files have a comma between width and height.
std::optional<int> ReadNumber(ByteReader& reader) {
    char c = ReadVisibleCharacter(reader);
    if (!IsDigit(c))
        return std::nullopt;
    int64_t number = 0;
    for (; IsDigit(c); c = ReadCharacter(reader))
        number = std::min<int64_t>(number * 10 + (c - '0'), INT32_MAX);
    return static_cast<int>(number);
}

// Text samples are widened as (value × 255 + 128) / maximum. For a maximum of 128 or less that bias would lift 0 above
// black and carry the maximum past 255, so there half a step of the maximum is added instead.
uint8_t ToSample(int value, int maximum) {
    constexpr int largestRounded = 128;
    value = std::min(value, maximum);
    if (maximum == 255)
        return static_cast<uint8_t>(value);
    if (maximum <= largestRounded)
        return ScaleToByte(value, maximum);
    return static_cast<uint8_t>((int64_t{value} * 255 + 128) / maximum);
}

bool ReadTextSamples(ByteReader& reader, int maximum, std::span<uint8_t> samples) {
    for (uint8_t& sample : samples) {
        const std::optional<int> value = ReadNumber(reader);
        if (!value)
            return false;
        sample = ToSample(*value, maximum);
    }
    return true;
}

// The reader holds at least a byte for every sample.
bool ReadRows(ByteReader& reader, PpmType type, int maximum, PixelView rows) {
    PageBuffer parsed = PageBuffer::Allocate(rows.width * ChannelCount(type));
    if (!parsed)
        return false;
    for (int y = 0; y < rows.height; ++y) {
        if (IsText(type) && !ReadTextSamples(reader, maximum, parsed.Bytes()))
            return false;
        const std::span<const uint8_t> samples = IsText(type) ? parsed.Bytes() : reader.Take(parsed.size());
        if (ChannelCount(type) == 1)
            std::ranges::transform(samples, rows.RowOf<Bgr>(y).begin(), Gray);
        else
            SwapRedAndBlue(samples, rows.Row(y));
    }
    return true;
}

Dib ReadPpm(std::span<const uint8_t> file) {
    ByteReader reader(file);
    if (ReadVisibleCharacter(reader) != 'P')
        return {};
    const auto type = reader.Read<PpmType>();
    const std::optional<int> width = ReadNumber(reader), height = ReadNumber(reader), maximum = ReadNumber(reader);
    if (!width || !height || !maximum || !(IsText(type) ? *maximum > 0 : IsBinary(type) && *maximum == 255))
        return {};
    if (static_cast<uint64_t>(*width) * *height > reader.Rest().size() / ChannelCount(type))
        return {};
    Dib dib = Dib::Allocate(*width, *height, 24);
    return dib && ReadRows(reader, type, *maximum, dib.Pixels()) ? std::move(dib) : Dib{};
}

}  // namespace

uint8_t* WINAPI PPMLoad(const char* path, HGLOBAL header) {
    const std::optional<PageBuffer> file = ReadWholeFile(path);
    return file ? HandOver(ReadPpm(file->Bytes()), header) : nullptr;
}
