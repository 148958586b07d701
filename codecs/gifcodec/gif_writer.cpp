// Writes a GIF89a file of one image.
#include "codecs/exchange.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/gifcodec/lzw_encoder.h"
#include "codecs/rows.h"

namespace {

// GIF allows no smaller code size, so a 1-bit picture is coded with size 2 too: its clear code is
// 4, its end code 5 and its first string 6.
constexpr uint8_t smallestCodeSize = 2;

void WriteScreen(FileWriter& file, const LayerHeader& header) {
    // The format holds a table's size as an exponent less one: 7 stands for 2^(7+1) = 256 entries.
    // A reader skips exactly that many colours, so the number written below has to agree with it.
    const int tableSize = header.biBitCount - 1;
    file.Write(TextBytes("GIF89a"));
    file.Write(BytesOf(GifScreen{
        .width = static_cast<uint16_t>(header.biWidth),
        .height = static_cast<uint16_t>(header.biHeight),
        .flags = static_cast<uint8_t>(tableFlag | tableSize << colorResolutionShift | tableSize),
    }));
    for (RGBQUAD color : std::span(header.colors).first(ColorCount(header.biBitCount)))
        file.Write(BytesOf(ToRgb(color)));
}

// A graphic control applies to the image that follows it, so this goes out before the descriptor.
void WriteTransparency(FileWriter& file, uint8_t index) {
    file.Write(BytesOf(GifBlock::Extension));
    file.Write(BytesOf(graphicControlLabel));
    file.Write(BytesOf(GraphicControl{.flags = transparentFlag, .transparentIndex = index}));
}

void WriteDescriptor(FileWriter& file, Size size) {
    file.Write(BytesOf(GifBlock::Image));
    file.Write(
        BytesOf(GifImage{.width = static_cast<uint16_t>(size.width), .height = static_cast<uint16_t>(size.height)}));
}

// The code size and the first clear code go out with the first sub-block, and a failure up to that one is theirs.
int WritePixels(FileWriter& file, LzwEncoder& encoder, ConstPixelView rows, Progress progress) {
    const ProgressRun run(progress, rows.height);
    bool startWritten = false;
    for (int y = 0; y < rows.height; ++y) {
        run.Step();
        encoder.PutLine(rows.Row(y), file);
        // PutLine writes only full sub-blocks, so a small or very even picture can go many rows,
        // or all of them, before this holds.
        if (!startWritten && encoder.Started()) {
            if (!file.Flush())
                return gifCannotStart;
            startWritten = true;
        }
    }
    encoder.Finish(file);
    // If no sub-block went out before Finish, this flush tests the start. Otherwise a later
    // failure is left for Close in gifout, which reports gifCannotWrite.
    return startWritten || file.Flush() ? gifWritten : gifCannotStart;
}

}  // namespace

int WINAPI gifout(const char* path, HGLOBAL header, const uint8_t* bits, BYTE transparentIndex, BYTE noTransparency,
                  ProgressBegin begin, ProgressStep step, ProgressEnd end) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    if (!source)
        return gifBadHeader;
    if (!IsPaletteDepth(source->biBitCount))
        return gifCannotEncode;
    // The size fields have 16 bits; without this check a width of 65537 would be written as 1.
    if (source->biWidth > UINT16_MAX || source->biHeight > UINT16_MAX)
        return gifCannotCreate;

    const uint8_t codeSize = std::max(static_cast<uint8_t>(source->biBitCount), smallestCodeSize);
    LzwEncoder encoder(codeSize);
    // The encoder comes before the file, so a shortage of memory is found before the path is
    // opened.
    if (!encoder)
        return gifCannotEncode;
    FileWriter file(path);
    if (!file)
        return gifCannotCreate;

    // Each part is written out before the next, so that a failure is put down to the part that the disk refused.
    WriteScreen(file, *source);
    if (!file.Flush())
        return gifCannotCreate;
    // Only the value 1 leaves the extension out; 0 and 2 both write it.
    if (noTransparency != 1)
        WriteTransparency(file, transparentIndex);
    WriteDescriptor(file, source->Extent());
    if (!file.Flush())
        return gifCannotDescribe;
    file.Write(BytesOf(codeSize));
    if (const int result = WritePixels(file, encoder, IndexRows(*source, bits).TopDown(), {begin, step, end});
        result != gifWritten)
        return result;
    file.Write(BytesOf(GifBlock::Trailer));
    return file.Close() ? gifWritten : gifCannotWrite;
}
