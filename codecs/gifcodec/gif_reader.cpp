// Reads the first image of a GIF file.
#include "codecs/exchange.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/gifcodec/lzw_decoder.h"
#include "codecs/rows.h"
#include "common/pixels/color_pixels.h"
#include "common/win/byte_reader.h"
#include "common/win/files.h"

namespace {

constexpr int maxScreenSide = 32760;
// A code of 12 bits stands for fewer than 4096 pixels, so a byte yields at most 4096 * 8 / 12 =
// 2730.
constexpr uint32_t bestPixelsPerByte = codeCount * 8 / maxCodeWidth;

struct Pass {
    int firstRow, step;
};
constexpr Pass plainPasses[] = {{0, 1}};
// In an image of 10 rows, the passes take rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and
// 9.
constexpr Pass interlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

bool ReadSignature(ByteReader& reader) {
    const std::string_view signature = BytesAsText(reader.Take(6));
    const auto isLetter = [](char c) { return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z'); };
    // Ok comes first, because a file of fewer than six bytes has no signature[5].
    return reader.Ok() && (signature.starts_with("GIF87") || signature.starts_with("GIF89")) && isLetter(signature[5]);
}

bool IsSoundSize(uint16_t width, uint16_t height, size_t fileBytes) {
    return width > 0 && height > 0 && IsBelievable(width, height, fileBytes, bestPixelsPerByte);
}

int TableSize(uint8_t flags) {
    return 2 << (flags & tableSizeMask);
}

// Without the flag, no bytes are read and the colours stay. An image's table of 4 entries replaces
// colours 0 to 3 of the screen's table and leaves the others.
void ReadColorTable(ByteReader& reader, uint8_t flags, std::span<RGBQUAD> colors) {
    if (flags & tableFlag)
        for (RGBQUAD& color : colors.first(TableSize(flags)))
            color = ToQuad(reader.Read<Rgb>());
}

// Transparency travels in the resolution fields of the header: the horizontal one is 1 if there is
// a transparent colour, and the vertical one is then its index.
void ReadExtension(ByteReader& reader, LayerHeader& header) {
    if (reader.Read<uint8_t>() != graphicControlLabel) {
        while (const uint8_t count = reader.Read<uint8_t>())
            reader.Take(count);
        return;
    }
    // The record includes its length byte and its terminator, so the reader then stands at the
    // next block. A terminator left unread would make FindImage give up.
    const auto control = reader.Read<GraphicControl>();
    const bool transparent = control.flags & transparentFlag;
    header.biXPelsPerMeter = transparent;
    header.biYPelsPerMeter = transparent ? control.transparentIndex : 0;
}

// Reads up to the descriptor of the first image; false if there is none.
bool FindImage(ByteReader& reader, LayerHeader& header) {
    for (;;) {
        // The end of the file reads as a terminator.
        const auto block = reader.Read<GifBlock>();
        if (block == GifBlock::Extension)
            ReadExtension(reader, header);
        else if (block == GifBlock::Image || block == GifBlock::Trailer || block == GifBlock::Terminator)
            return block == GifBlock::Image;
    }
}

// `screen` has its top row first. What lies outside it is cut off.
bool DecodeImage(std::span<const uint8_t> blocks, int codeSize, const GifImage& image, PixelView screen,
                 Progress progress) {
    // Multiplied in 64 bits, since 65535 * 65535 does not fit an int.
    LzwDecoder decoder(blocks, codeSize, int64_t{image.width} * image.height);
    if (!decoder)
        return false;

    // The image's offsets are never negative, so only its right and bottom can be cut off. An
    // image 100 wide at left 80 on a screen 120 wide shows the first 40 pixels of each line.
    const Rect shown = Intersection({image.left, image.top, image.width, image.height}, screen.Bounds());
    const ProgressRun run(progress, image.height);
    const bool interlaced = image.flags & interlacedFlag;
    for (Pass pass : interlaced ? std::span<const Pass>(interlacedPasses) : plainPasses)
        for (int y = pass.firstRow; y < image.height; y += pass.step) {
            const auto line = decoder.GetLine(image.width);
            if (line.empty())
                return false;
            // Lines below the screen are decoded all the same, because in an interlaced image rows
            // further up may follow them.
            if (y < shown.height)
                std::ranges::copy(line.first(shown.width), screen.Part(shown).Row(y).begin());
            run.Step();
        }
    return true;
}

// Gives 1 bit for 2 colours, 4 bits for 3 to 16 and 8 bits for more.
int DepthFor(int colorCount) {
    return colorCount <= ColorCount(1) ? 1 : colorCount <= ColorCount(4) ? 4 : 8;
}

Dib ReadGif(std::span<const uint8_t> file, Progress progress) {
    ByteReader reader(file);
    if (!ReadSignature(reader))
        return {};
    const auto screen = reader.Read<GifScreen>();
    if (screen.width > maxScreenSide || screen.height > maxScreenSide ||
        !IsSoundSize(screen.width, screen.height, file.size()))
        return {};
    Dib dib = Dib::Allocate(screen.width, screen.height, 8);
    ReadColorTable(reader, screen.flags, dib.header.colors);
    if (!dib || !FindImage(reader, dib.header))
        return {};

    const auto image = reader.Read<GifImage>();
    ReadColorTable(reader, image.flags, dib.header.colors);
    const int codeSize = reader.Read<uint8_t>();
    if (codeSize < LzwDecoder::minCodeSize || codeSize > LzwDecoder::maxCodeSize ||
        !IsSoundSize(image.width, image.height, file.size()) ||
        !DecodeImage(reader.Rest(), codeSize, image, dib.Pixels().TopDown(), progress))
        return {};

    // The larger table decides the depth. A code size beyond it allows pixels that the table does
    // not cover, so the highest one in use then counts too: with tables of 4 colours and a code
    // size of 8, a pixel of 20 raises the depth from 4 to 8.
    int depth = DepthFor(std::max(TableSize(screen.flags), image.flags & tableFlag ? TableSize(image.flags) : 0));
    if (depth < codeSize)
        depth = std::max(depth, DepthFor(HighestIndex(dib.Pixels()) + 1));
    dib.header.biBitCount = static_cast<WORD>(depth);
    dib.header.biClrUsed = ColorCount(depth);
    return dib;
}

}  // namespace

// Whatever stops ReadGif comes back as an empty bitmap, which HandOver turns into null.
uint8_t* WINAPI gifinfo(const char* path, HGLOBAL header, ProgressBegin begin, ProgressStep step, ProgressEnd end) {
    const std::optional<PageBuffer> file = ReadWholeFile(path);
    return file ? HandOver(ReadGif(file->Bytes(), {begin, step, end}), header) : nullptr;
}
