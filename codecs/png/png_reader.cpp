// Reads a PNG file through libpng's progressive reader, which delivers as many rows as a cut file still has.
#include <cstdlib>

#include "codecs/attempt.h"
#include "codecs/complaint.h"
#include "codecs/exchange.h"
#include "codecs/png/png_codec.h"
#include "codecs/png/png_errors.h"
#include "common/win/files.h"
#include "common/win/text.h"

namespace {

// PNGLoad loads the whole file, checks its signature and passes the data to libpng in one call,
// which reports back through two callbacks. OnInfo runs once the header and palette are known, and
// has to request the conversions and allocate the rows before OnRow stores the first one. Both
// work on the Reading that ReadPng owns. An error jumps from libpng or a callback straight back to
// ReadPng, past the frames between, so buffers belong in Reading and not in a callback's locals.
constexpr size_t signatureBytes = 8;
constexpr uint32_t bestDeflateRatio = 1032;
constexpr double defaultDisplayExponent = 2.2, defaultFileGamma = 0.45455;

struct Bgra {
    uint8_t blue, green, red, alpha;
};

struct Reading {
    size_t fileBytes;
    Dib dib;
    PageBuffer withAlpha;  // the decoded pixels of a file that has transparency
    PixelView decoded;     // where libpng's rows go: there, or straight into the bitmap
    int depth = 24;        // for the caller's header
};

Reading& ReadingOf(png_struct* png) {
    return *static_cast<Reading*>(png_get_progressive_ptr(png));
}

// An unset variable leaves the text empty, and atof gives 0 for that as for text that is no
// number, so both end in the default.
double DisplayExponent() {
    char text[64] = {};
    GetEnvironmentVariable("SCREEN_GAMMA", text, sizeof text);
    const double exponent = std::atof(text);
    return exponent > 0 ? exponent : defaultDisplayExponent;
}

void RequestBgrRows(png_struct* png, png_info* info) {
    double fileGamma = defaultFileGamma;
    png_get_gAMA(png, info, &fileGamma);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_gamma(png, DisplayExponent(), fileGamma);
    png_set_interlace_handling(png);
    // Has to follow the requests above: from here on png_get_channels describes the converted
    // rows, 3 channels or 4 with alpha, and AllocateRows goes by that.
    png_read_update_info(png, info);
}

bool AllocateRows(Reading& reading, int width, int height, int channels) {
    reading.dib = Dib::Allocate(width, height, 24);
    if (!reading.dib)
        return false;
    reading.decoded = reading.dib.Pixels();
    // Rows with alpha need a buffer of their own, since the bitmap has no fourth byte and later
    // passes of an interlaced file are merged into rows that still have their alpha. The size is
    // computed in 64 bits: 30000 × 30000 × 4 passes 32.
    if (channels == sizeof(Bgra)) {
        reading.withAlpha = PageBuffer::Allocate(int64_t{width} * height * channels);
        reading.decoded = {reading.withAlpha.data(), width, height, channels, width * channels};
    }
    return static_cast<bool>(reading.decoded);
}

void CopyPalette(png_struct* png, png_info* info, std::span<RGBQUAD> colors) {
    png_color* palette = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    for (int i = 0; i < count; ++i)
        colors[i] = ToQuad(Bgr{palette[i].blue, palette[i].green, palette[i].red});
}

void OnInfo(png_struct* png, png_info* info) {
    Reading& reading = ReadingOf(png);
    const uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int fileDepth = png_get_bit_depth(png, info);
    const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    // The limit is in pixels per file byte: 1032 at 8 bits, 8256 at 1 bit. It is tested before
    // anything is allocated for the claimed size.
    if (!IsBelievable(width, height, reading.fileBytes, bestDeflateRatio * 8 / fileDepth))
        png_error(png, "too little data");

    RequestBgrRows(png, info);
    if (!AllocateRows(reading, width, height, png_get_channels(png, info)))
        png_error(png, "out of memory");
    if (indexed) {
        // By now the palette has had the gamma correction that the pixels get, so the caller finds them all in it.
        CopyPalette(png, info, reading.dib.header.colors);
        reading.depth = IsPaletteDepth(fileDepth) ? fileDepth : 8;
    }
}

Bgr OverBlack(Bgra pixel) {
    const auto dimmed = [&](int value) {
        // Divides by 255 with rounding: alpha 128 and value 200 give 25728, then (25728 + 100) /
        // 256 = 100. Alpha 255 leaves a value unchanged.
        const int product = pixel.alpha * value + 128;
        return static_cast<uint8_t>((product + product / 256) / 256);
    };
    return {dimmed(pixel.blue), dimmed(pixel.green), dimmed(pixel.red)};
}

// `row` is null when a pass of an interlaced file adds nothing to it.
void OnRow(png_struct* png, png_byte* row, png_uint_32 y, int) {
    Reading& reading = ReadingOf(png);
    if (!row || y >= static_cast<uint32_t>(reading.decoded.height))
        return;
    png_progressive_combine_row(png, reading.decoded.At(0, y), row);
    if (reading.withAlpha)
        std::ranges::transform(reading.decoded.RowOf<Bgra>(y), reading.dib.Pixels().RowOf<Bgr>(y).begin(), OverBlack);
}

// Texts and profiles are compressed, and libpng would expand and keep any number of them.
void SkipUnusedChunks(png_struct* png) {
    constexpr int allButThePixels = -1;
    // This also covers the optional chunks that libpng knows, except tRNS. The loop below must
    // come second, as it takes back the two that tell the file's gamma.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, allButThePixels);
    for (const char* gammaChunk : {"gAMA", "sRGB"})
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, reinterpret_cast<const png_byte*>(gammaChunk), 1);
}

Dib ReadPng(std::span<uint8_t> file) {
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    png_info* info = png_create_info_struct(png);
    const ScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
    // Covers both allocations, because png_create_info_struct returns null when it is given a null
    // png.
    if (!info) {
        Complain(":  insufficient memory\n");
        return {};
    }

    Reading reading{file.size()};
    png_set_progressive_read_fn(png, &reading, OnInfo, OnRow, nullptr);
    // Running out of data is no error to the progressive reader, so a cut file still counts as
    // decoded.
    const bool decoded = Attempt(png_jmpbuf(png), [&] {
        SkipUnusedChunks(png);
        png_process_data(png, info, file.data(), file.size());
    });
    if (!decoded) {
        Complain("Error, while decoding PNG image");
        return {};
    }
    reading.dib.header.biBitCount = static_cast<WORD>(reading.depth);
    reading.dib.header.biClrUsed = ColorCount(reading.depth);
    return std::move(reading.dib);
}

}  // namespace

uint8_t* WINAPI PNGLoad(const char* path, HGLOBAL header) {
    std::optional<PageBuffer> file = ReadWholeFile(path);
    if (!file)
        Complain(Format(":  can't open PNG file [%s]\n", path));
    else if (file->size() < signatureBytes || png_sig_cmp(file->data(), 0, signatureBytes) != 0)
        Complain(Format(":  [%s] is not a PNG file: incorrect signature\n", path));
    else
        return HandOver(ReadPng(file->Bytes()), header);
    return nullptr;
}
