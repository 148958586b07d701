#include "bench/bench.h"
#include "codecs/gifcodec/gifcodec.h"
#include "codecs/jpeg/jpeg_codec.h"
#include "codecs/rastercodecs/rastercodecs.h"
#include "common/pixels/depth.h"
#include "common/win/header_block.h"
#include "common/win/palettes.h"
#include "libs/dibkit/dibkit.h"

namespace {

constexpr char path[] = "picture.tmp";

// On the palette of its most frequent colours.
const Dib& ReducedPicture() {
    static const Dib reduced = [] {
        const Dib& picture = BenchPicture();
        const GdiObject<HPALETTE> palette(CreateBIPalette(&picture.header, picture.bits.data(), PaletteMode::Popular));
        return ReduceTo8Bit(picture, PaletteColors(palette.get()));
    }();
    Require(static_cast<bool>(reduced));
    return reduced;
}

void SaveGif() {
    constexpr BYTE noTransparency = 1;
    const Dib& picture = ReducedPicture();
    Require(gifout(path, HeaderBlock(picture.header), picture.bits.data(), 0, noTransparency, nullptr, nullptr,
                   nullptr) == gifWritten);
}

uint8_t* LoadGif(const char* file, HGLOBAL header) {
    return gifinfo(file, header, nullptr, nullptr, nullptr);
}

template <auto writer, auto... options>
void Save() {
    Require(writer(path, HeaderBlock(BenchPicture().header), BenchPicture().bits.data(), options...));
}

void RemoveFile() {
    DeleteFile(path);
}

// Like the editor, this writes a new file each time.
template <auto save>
double Saving() {
    const ScopeExit tidy(&RemoveFile);
    return BestOfFive(save, RemoveFile);
}

template <auto save, auto reader>
double Loading() {
    const ScopeExit tidy(&RemoveFile);
    save();
    return BestOfFive([] {
        LayerHeader header{};
        uint8_t* const bits = reader(path, HeaderBlock(header));
        Require(bits != nullptr);
        ReleasePages(bits);
    });
}

constexpr int jpegQuality = 90, noSmoothing = 0;

const BenchRow rows[] = {
    {"GIF load", 2.5, Loading<SaveGif, LoadGif>},
    {"GIF save", 4, Saving<SaveGif>},
    {"TGA load", 2, Loading<Save<TGASave>, TGALoad>},
    {"TGA save", 3, Saving<Save<TGASave>>},
    {"PCX load", 5, Loading<Save<PCXSave>, PCXLoad>},
    {"PCX save", 5, Saving<Save<PCXSave>>},
    {"JPEG load", 3.5, Loading<Save<JPEGSave, jpegQuality, noSmoothing>, JPEGLoad>},
};

}  // namespace
