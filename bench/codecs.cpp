/*
 * Times loading and saving GIF, TGA, PCX and JPEG files. A loading row first writes its file once,
 * untimed, with the matching writer, and then times five reads of it. A saving row times writes to
 * one scratch path, which is cleared before each run. The GIF rows work on an 8-bit reduction of
 * the picture, the others on its 24 bits.
 */
#include "bench/bench.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "common/pixels/depth.h"
#include "common/win/header_block.h"
#include "common/win/palettes.h"
#include "libs/dibkit/dibkit.h"

namespace {

// Each loading row leaves its file, which bench/peers.py loads too. The saving rows write a new file each time, like
// the editor, and remove it.
constexpr char savedPath[] = "saved.tmp";
constexpr char gifPath[] = "picture.gif", tgaPath[] = "picture.tga", pcxPath[] = "picture.pcx",
               jpegPath[] = "picture.jpg";

// On the palette of its most frequent colours.
const Dib& ReducedPicture() {
    // Made once, on the first call. If that call falls inside a timed run, the best of five still
    // comes from a later run that does not pay for it.
    static const Dib reduced = [] {
        const Dib& picture = BenchPicture();
        const GdiObject<HPALETTE> palette(CreateBIPalette(&picture.header, picture.bits.data(), PaletteMode::Popular));
        return ReduceTo8Bit(picture, PaletteColors(palette.get()));
    }();
    Require(static_cast<bool>(reduced));
    return reduced;
}

void SaveGif(const char* path) {
    constexpr BYTE noTransparency = 1;
    const Dib& picture = ReducedPicture();
    Require(gifout(path, HeaderBlock(picture.header), picture.bits.data(), 0, noTransparency, nullptr, nullptr,
                   nullptr) == gifWritten);
}

uint8_t* LoadGif(const char* file, HGLOBAL header) {
    return gifinfo(file, header, nullptr, nullptr, nullptr);
}

// The options are template arguments, so each instance is a plain function of a path that Saving
// and Loading can take as a template argument in turn.
template <auto writer, auto... options>
void Save(const char* path) {
    Require(writer(path, HeaderBlock(BenchPicture().header), BenchPicture().bits.data(), options...));
}

void RemoveSaved() {
    DeleteFile(savedPath);
}

template <auto save>
double Saving() {
    // The file of the last run has no later run to clear it away.
    const ScopeExit tidy(&RemoveSaved);
    return BestOfFive([] { save(savedPath); }, RemoveSaved);
}

// A string literal cannot be a template argument, so `path` has to be one of the named arrays
// above.
template <auto save, auto reader, const char* path>
double Loading() {
    save(path);
    return BestOfFive([] {
        LayerHeader header{};
        uint8_t* const bits = reader(path, HeaderBlock(header));
        Require(bits != nullptr);
        // As the editor takes them over, and releases them when it is done.
        const PageBuffer pixels = PageBuffer::Adopt(bits, header.biSizeImage);
    });
}

constexpr int jpegQuality = 90, noSmoothing = 0;

const BenchRow rows[] = {
    {"GIF load", Loading<SaveGif, LoadGif, gifPath>},
    {"GIF save", Saving<SaveGif>},
    {"TGA load", Loading<Save<TGASave>, TGALoad, tgaPath>},
    {"TGA save", Saving<Save<TGASave>>},
    {"PCX load", Loading<Save<PCXSave>, PCXLoad, pcxPath>},
    {"PCX save", Saving<Save<PCXSave>>},
    {"JPEG load", Loading<Save<JPEGSave, jpegQuality, noSmoothing>, JPEGLoad, jpegPath>},
};

}  // namespace
