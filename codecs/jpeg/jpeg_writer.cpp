// Writes a baseline JPEG file, grey or in colour.
#include "codecs/attempt.h"
#include "codecs/exchange.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/jpeg/jpeg_errors.h"
#include "codecs/jpeg/jpeg_smoothing.h"
#include "common/win/files.h"
#include "common/win/text.h"

namespace {

// Passes libjpeg's output on to a file, which remembers a failure until it is closed.
struct Destination : jpeg_destination_mgr {
    explicit Destination(FileWriter& file) : jpeg_destination_mgr{}, file(file) {
        // Draining nothing just points libjpeg at the empty buffer.
        init_destination = [](jpeg_compress_struct* jpeg) { Of(jpeg).Drain(0); };
        empty_output_buffer = [](jpeg_compress_struct* jpeg) -> boolean {
            // libjpeg calls this when the buffer is full and need not have updated free_in_buffer,
            // so the whole buffer is written whatever that says. TRUE reports it emptied even if
            // the write failed; the failure shows up at Close.
            Of(jpeg).Drain(sizeof buffer);
            return TRUE;
        };
        // Only the used part is left to write: with 16000 of the 16384 bytes free, the last 384.
        term_destination = [](jpeg_compress_struct* jpeg) { Of(jpeg).Drain(sizeof buffer - Of(jpeg).free_in_buffer); };
    }

    static Destination& Of(jpeg_compress_struct* jpeg) { return *static_cast<Destination*>(jpeg->dest); }

    void Drain(size_t count) {
        file.Write({buffer, count});
        next_output_byte = buffer;
        free_in_buffer = sizeof buffer;
    }

    FileWriter& file;
    uint8_t buffer[16 * 1024];
};

void Describe(jpeg_compress_struct& jpeg, ConstPixelView rows, int quality, int smoothing) {
    // Holds the quantization steps to 255, the most that a baseline file can store, which matters
    // at low qualities.
    constexpr boolean forceBaseline = TRUE;
    jpeg.image_width = rows.width;
    jpeg.image_height = rows.height;
    jpeg.input_components = rows.bytesPerPixel;
    jpeg.in_color_space = rows.bytesPerPixel == 1 ? JCS_GRAYSCALE : JCS_EXT_BGR;
    // The defaults depend on in_color_space and overwrite quality and smoothing, so this stands
    // between the two groups of settings.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, forceBaseline);
    jpeg.smoothing_factor = smoothing;
}

void Compress(jpeg_compress_struct& jpeg, ConstPixelView rows, std::span<const uint8_t> comment) {
    constexpr boolean writeAllTables = TRUE;
    jpeg_start_compress(&jpeg, writeAllTables);
    // The downsampler exists only once compression has started, and it has to be replaced before
    // the first row goes in.
    SmoothQuickly(jpeg);
    // libjpeg accepts a marker only between the start and the first scanline.
    jpeg_write_marker(&jpeg, JPEG_COM, comment.data(), static_cast<unsigned>(comment.size()));
    for (int y = 0; y < rows.height; ++y) {
        // libjpeg's interface asks for writable rows, though it only reads them.
        JSAMPLE* line = const_cast<JSAMPLE*>(rows.At(0, y));
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
}

}  // namespace

BOOL WINAPI JPEGSave(const char* path, HGLOBAL header, const uint8_t* bits, int quality, int smoothing) {
    const std::optional<LayerHeader> source = SourceHeader(header, bits);
    if (!source || (source->biBitCount != 8 && source->biBitCount != 24))
        return FALSE;
    FileWriter file(path);
    if (!file) {
        ComplainCannotOpen(path);
        return FALSE;
    }

    const ConstPixelView rows = source->View(bits).TopDown();
    const std::string comment = Format("Korvelt Version 2.30  Quality = %d, Smoothing = 10", quality);
    // These objects live outside the attempt, so they are still there after a jump out of libjpeg.
    // The error manager is set from the outset because jpeg_create_compress can fail too.
    JpegErrors errors;
    Destination destination(file);
    jpeg_compress_struct jpeg{.err = &errors};
    // Also runs if creation failed early; the struct starts zeroed, and libjpeg skips the release
    // when it has no memory manager.
    const ScopeExit destroy([&] { jpeg_destroy_compress(&jpeg); });
    const bool encoded = Attempt(errors.recovery, [&] {
        jpeg_create_compress(&jpeg);
        // jpeg_create_compress clears the struct apart from its error manager and client data, so
        // the destination is set after it.
        jpeg.dest = &destination;
        Describe(jpeg, rows, quality, smoothing);
        Compress(jpeg, rows, TextBytes(comment));
    });
    // Refused writes do not stop the encoding, so success needs both a completed attempt and a
    // Close without failure.
    return encoded && file.Close();
}
