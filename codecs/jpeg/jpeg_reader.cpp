// Reads a JPEG file as 8-bit grey or 24-bit colour.
#include <vector>

#include "codecs/attempt.h"
#include "codecs/exchange.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/jpeg/jpeg_errors.h"
#include "common/pixels/gray_ramp.h"
#include "common/win/files.h"

namespace {

// One bit for a block of 8 x 8.
constexpr uint32_t bestPixelsPerByte = 8 * DCTSIZE2;

// Each scan of a progressive file costs a pass over the whole picture and only a few bytes. Real files have about ten.
constexpr int maxScans = 100;

// As JPEG files hold it: 255 is no ink.
struct Cmyk {
    uint8_t cyan, magenta, yellow, black;
};

Bgr Printed(Cmyk inks) {
    const auto underBlack = [&](int ink) { return static_cast<uint8_t>((ink * inks.black + 127) / 255); };
    return {underBlack(inks.yellow), underBlack(inks.magenta), underBlack(inks.cyan)};
}

void LimitScans(jpeg_common_struct* object) {
    if (reinterpret_cast<jpeg_decompress_struct*>(object)->input_scan_number > maxScans)
        JpegErrorExit(object);
}

void ReadHeader(jpeg_decompress_struct& jpeg, std::span<const uint8_t> file) {
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = maxBufferBytes;
    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.out_color_space == JCS_RGB)
        jpeg.out_color_space = JCS_EXT_BGR;
}

// `inks` is a row for the scanlines of a four-component file, and empty for any other.
void ReadRows(jpeg_decompress_struct& jpeg, PixelView rows, std::span<Cmyk> inks) {
    jpeg_start_decompress(&jpeg);
    for (int y = 0; y < rows.height; ++y) {
        JSAMPLE* line = inks.empty() ? rows.At(0, y) : reinterpret_cast<JSAMPLE*>(inks.data());
        jpeg_read_scanlines(&jpeg, &line, 1);
        std::ranges::transform(inks, rows.RowOf<Bgr>(y).begin(), Printed);
    }
    jpeg_finish_decompress(&jpeg);
}

Dib ReadJpeg(std::span<const uint8_t> file) {
    JpegErrors errors;
    jpeg_progress_mgr scanLimit{.progress_monitor = LimitScans};
    jpeg_decompress_struct jpeg{.err = &errors};
    const ScopeExit destroy([&] { jpeg_destroy_decompress(&jpeg); });
    if (!Attempt(errors.recovery, [&] { ReadHeader(jpeg, file); }) || jpeg.out_color_space == JCS_UNKNOWN ||
        !IsBelievable(jpeg.image_width, jpeg.image_height, file.size(), bestPixelsPerByte))
        return {};

    const bool gray = jpeg.out_color_space == JCS_GRAYSCALE;
    Dib dib = Dib::Allocate(jpeg.image_width, jpeg.image_height, gray ? 8 : 24);
    std::vector<Cmyk> inks(jpeg.out_color_space == JCS_CMYK ? jpeg.image_width : 0);
    jpeg.progress = &scanLimit;
    if (!dib || !Attempt(errors.recovery, [&] { ReadRows(jpeg, dib.Pixels(), inks); }))
        return {};
    if (gray)
        FillGrayRamp(dib.header.colors);
    return dib;
}

}  // namespace

uint8_t* WINAPI JPEGLoad(const char* path, HGLOBAL header) {
    if (const std::optional<PageBuffer> file = ReadWholeFile(path))
        return HandOver(ReadJpeg(file->Bytes()), header);
    ComplainCannotOpen(path);
    return nullptr;
}
