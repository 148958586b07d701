// Writes a portable pixmap or greymap, as text or in binary.
#include <charconv>

#include "codecs/exchange.h"
#include "codecs/rastercodecs/ppm_format.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "codecs/rows.h"
#include "common/win/files.h"
#include "common/win/text.h"

namespace {

// A line of text ends with the first pixel that passes these lengths.
constexpr ptrdiff_t grayLineLength = 70, colorLineLength = 60;

PpmType TypeOf(PpmForm form) {
    // Splits by sign first, which is how unlisted values find a type: 7 becomes BinaryColor and -5
    // TextColor.
    if (form > PpmForm::Text)
        return form == PpmForm::BinaryGray ? PpmType::BinaryGray : PpmType::BinaryColor;
    return form == PpmForm::TextGray ? PpmType::TextGray : PpmType::TextColor;
}

void WriteHeader(FileWriter& file, PpmType type, Size size) {
    // Binary samples start right after the single whitespace character that follows the maximum. A
    // "\r\n" there would make the "\n" the first sample and shift all the others, so only the text
    // forms use it.
    for (const std::string& line : {Format("P%c", static_cast<char>(type)), std::string("# Created by Scanvel 3.00"),
                                    Format("%d %d", size.width, size.height), std::string("255")})
        file.Write(TextBytes(line + (IsText(type) ? "\r\n" : "\n")));
}

void WriteAsText(FileWriter& file, std::span<const uint8_t> samples, size_t channels) {
    const ptrdiff_t lineLength = channels == 1 ? grayLineLength : colorLineLength;
    // A pixel is added only while the line has at most 70 characters, and it takes at most 12,
    // "255 255 255 ". With the line break that makes 83, which fits.
    char line[grayLineLength + sizeof "255 255 255\r\n"];
    char* end = line;
    for (; !samples.empty(); samples = samples.subspan(channels)) {
        for (uint8_t sample : samples.first(channels)) {
            end = std::to_chars(end, end + 3, sample).ptr;
            *end++ = ' ';
        }
        // Grey samples of 255 take 4 characters each, so 17 of them make 68 and the 18th, at 72,
        // ends the line. The row's last pixel ends it at any length, so every row starts on a new
        // line.
        if (end - line > lineLength || samples.size() == channels) {
            // The line break's first character replaces the space after the last number.
            end[-1] = '\r';
            *end++ = '\n';
            file.Write(TextBytes({line, end}));
            end = line;
        }
    }
}

}  // namespace

BOOL WINAPI PPMSave(const char* path, HGLOBAL header, const uint8_t* bits, PpmForm form) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    if (!source || source->biBitCount != 24)
        return FALSE;
    const PpmType type = TypeOf(form);
    const ConstPixelView rows = source->View(bits).TopDown();
    // Holds one row, in the file's channel order, and is reused for each.
    PageBuffer samples = PageBuffer::Allocate(rows.width * ChannelCount(type));
    if (!samples)
        return FALSE;

    FileWriter file(path);
    WriteHeader(file, type, rows.Extent());
    // Stops at the first failed write instead of converting the remaining rows.
    for (int y = 0; y < rows.height && file; ++y) {
        if (ChannelCount(type) == 1)
            std::ranges::transform(rows.RowOf<Bgr>(y), samples.data(), &Bgr::blue);
        else
            SwapRedAndBlue(rows.Row(y), samples.Bytes());
        if (IsText(type))
            WriteAsText(file, samples.Bytes(), ChannelCount(type));
        else
            file.Write(samples.Bytes());
    }
    return file.Close();
}
