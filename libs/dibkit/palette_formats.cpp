/*
 * Converts palettes to and from three file formats, which callers reach through one table of
 * function pointers. FindPaletteFormat picks the row for a kind; its `write` then returns the
 * whole file as a string, and its `read` takes the whole file's bytes. The two text readers
 * compare the first word with their signature and share TakeColors, which eats its way through a
 * string_view from the front, while the binary reader uses a ByteReader. A wrong signature,
 * version or count gives an empty vector, and otherwise the vector has the full count of entries.
 */
#include "libs/dibkit/palette_formats.h"

#include <charconv>

#include "common/win/byte_reader.h"
#include "common/win/files.h"
#include "common/win/text.h"
#include "libs/dibkit/bitmap.h"

namespace {

// Copied to and from the file as raw memory, so the order and width of the fields are the format.
struct BinaryHeader {
    uint16_t version, count;
};

constexpr uint16_t binaryVersion = 0x0300;
constexpr char textSignature[] = "ZELPALv01";
constexpr char jascSignature[] = "JASC-PAL";
constexpr size_t textColorsPerLine = 16;

constexpr std::string_view blanks = " \t\n\v\f\r";
constexpr std::string_view blanksAndCommas = " \t\n\v\f\r,";

// Each of these takes what it reads off the front of the text.

void Skip(std::string_view& text, std::string_view characters) {
    // When only such characters are left, the search gives npos and the minimum empties the text.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TakeWord(std::string_view& text) {
    Skip(text, blanks);
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    text.remove_prefix(word.size());
    return word;
}

std::optional<int64_t> TakeNumber(std::string_view& text, std::string_view separators = blanks) {
    Skip(text, separators);
    // from_chars accepts a minus sign but no plus.
    Skip(text, "+");
    int64_t number;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{})
        return std::nullopt;
    text.remove_prefix(rest - text.data());
    return number;
}

// A count, and then that many colours.
std::vector<RGBQUAD> TakeColors(std::string_view& text, std::string_view separators) {
    const int64_t count = TakeNumber(text).value_or(0);
    // The entries start out as zeros, so those from the first missing number on stay black.
    std::vector<RGBQUAD> colors(IsPaletteSize(count) ? static_cast<size_t>(count) : 0);
    for (RGBQUAD& color : colors) {
        const auto red = TakeNumber(text, separators);
        const auto green = TakeNumber(text, separators);
        const auto blue = TakeNumber(text, separators);
        if (!red || !green || !blue)
            break;
        // Values outside 0 to 255 wrap: 256 becomes 0 and -1 becomes 255.
        color = {LOBYTE(*blue), LOBYTE(*green), LOBYTE(*red)};
    }
    return colors;
}

std::vector<RGBQUAD> ReadBinary(std::span<const uint8_t> file) {
    ByteReader reader(file);
    const auto header = reader.Read<BinaryHeader>();
    if (header.version != binaryVersion || !IsPaletteSize(header.count))
        return {};
    std::vector<RGBQUAD> colors(header.count);
    for (RGBQUAD& color : colors) {
        const auto entry = reader.Read<PALETTEENTRY>();
        color = {entry.peBlue, entry.peGreen, entry.peRed};
    }
    return colors;
}

std::vector<RGBQUAD> ReadText(std::span<const uint8_t> file) {
    std::string_view text = BytesAsText(file);
    if (TakeWord(text) != textSignature)
        return {};
    return TakeColors(text, blanksAndCommas);
}

std::vector<RGBQUAD> ReadJasc(std::span<const uint8_t> file) {
    std::string_view text = BytesAsText(file);
    if (TakeWord(text) != jascSignature)
        return {};
    // A word that is not a number stays in the text, so the count is not found either and the file
    // is refused.
    TakeNumber(text);  // any version will do
    return TakeColors(text, blanks);
}

std::string WriteBinary(std::span<const RGBQUAD> colors) {
    std::string file(BytesAsText(BytesOf(BinaryHeader{binaryVersion, static_cast<uint16_t>(colors.size())})));
    for (RGBQUAD color : colors)
        file += BytesAsText(BytesOf(PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, PC_NOCOLLAPSE}));
    return file;
}

std::string WriteText(std::span<const RGBQUAD> colors) {
    std::string file = Format("%s\r\n%d\r\n", textSignature, static_cast<int>(colors.size()));
    for (size_t written = 0; RGBQUAD color : colors) {
        // The comma after each colour is why ReadText has to skip commas as well as blanks.
        file += Format("%d,%d,%d, ", color.rgbRed, color.rgbGreen, color.rgbBlue);
        if (++written % textColorsPerLine == 0)
            file += "\r\n";
    }
    return file;
}

std::string WriteJasc(std::span<const RGBQUAD> colors) {
    std::string file = Format("%s\r\n0100\r\n%d\r\n", jascSignature, static_cast<int>(colors.size()));
    for (RGBQUAD color : colors)
        file += Format("%d %d %d\r\n", color.rgbRed, color.rgbGreen, color.rgbBlue);
    return file;
}

constexpr PaletteFormat formats[] = {
    {PaletteKind::Binary, WriteBinary, ReadBinary, "This is not a >ZelBin Palette<"},
    {PaletteKind::Text, WriteText, ReadText, "This is not a 'ZelAscii Palette'"},
    {PaletteKind::Jasc, WriteJasc, ReadJasc, "This is not a JASC-PALETTE"},
};

}  // namespace

const PaletteFormat* FindPaletteFormat(PaletteKind kind) {
    const auto format = std::ranges::find(formats, kind, &PaletteFormat::kind);
    return format != std::end(formats) ? format : nullptr;
}
