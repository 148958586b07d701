// What holds for every reader.
#include "tests/codecs/variants.h"
#include "tests/support/page_shortage.h"

// This program shares its spare pages with the libraries, as the editor does.
extern "C" __declspec(dllexport) const void* KorveltSparePages() {
    // The C linkage keeps the exported name unmangled, so it can be looked up as it is spelled.
    return SparePages::Shared();
}

namespace {

using Readers = CodecTest;

// The first image as ImageMagick sees it, over black.
Dib Judged(const Variant& variant) {
    // The format is the last word of the options. Without a space, rfind gives npos, and npos + 1
    // is 0, so the whole string is taken.
    const std::string format = variant.options.substr(variant.options.rfind(' ') + 1);
    // The file name has no extension, so the format goes in front of it. The [0] picks the first
    // image.
    Convert("'" + format +
            ":variant[0]' -auto-orient -colorspace sRGB -background black -alpha remove -depth 8 judged.ppm");
    return ReadWithImageMagick("judged.ppm");
}

void ExpectVariantsLoad(const Reader& reader) {
    for (const Variant& variant : variants) {
        // Readers are told apart by address, which works because a variant refers to its reader
        // and holds no copy.
        if (&variant.reader != &reader)
            continue;
        for (Size size : {Size{1, 1}, Size{37, 23}}) {
            SCOPED_TRACE(testing::Message() << variant.options << ", " << size);
            // Every round overwrites the same file, so both the reader and ImageMagick must be
            // done with it before the next round.
            WriteVariant(variant, size);
            const Loaded loaded = Load(reader, "variant");
            EXPECT_EQ(loaded.messages, "");
            EXPECT_TRUE(PixelsMatch(ShownColors(loaded.dib).Pixels(), Judged(variant).Pixels(), variant.tolerance));
            // ImageMagick stores a single pixel at whatever depth suits it.
            EXPECT_TRUE(size.width == 1 || loaded.header.biBitCount == variant.depth) << loaded.header.biBitCount;
        }
    }
}

TEST_F(Readers, GifAgreesWithImageMagick) {
    ExpectVariantsLoad(gif);
}

TEST_F(Readers, PngAgreesWithImageMagick) {
    ExpectVariantsLoad(png);
}

TEST_F(Readers, JpegAgreesWithImageMagick) {
    ExpectVariantsLoad(jpeg);
}

TEST_F(Readers, TiffAgreesWithImageMagick) {
    ExpectVariantsLoad(tiff);
}

TEST_F(Readers, TgaAgreesWithImageMagick) {
    ExpectVariantsLoad(tga);
}

TEST_F(Readers, PpmAgreesWithImageMagick) {
    ExpectVariantsLoad(ppm);
}

TEST_F(Readers, PcxAgreesWithImageMagick) {
    ExpectVariantsLoad(pcx);
}

TEST_F(Readers, RefuseMissingAndEmptyFiles) {
    const struct {
        const Reader& reader;
        // A reader with no text here must refuse the file without a message.
        const char *missing = "", *empty = "";
    } cases[] = {
        {gif},
        {png, ":  can't open PNG file [absent]\n", ":  [file] is not a PNG file: incorrect signature\n"},
        {jpeg, "can't open absent\n"},
        {tiff, "", "Cannot read TIFF header"},
        {tga, "", "get_byte: EOF/read error\n"},
        {ppm},
        {pcx},
    };
    for (const auto& test : cases) {
        const Loaded missing = Load(test.reader, "absent"), empty = Load(test.reader, Bytes{});
        // Fails if either file gives a picture.
        EXPECT_FALSE(missing || empty) << test.reader.library;
        EXPECT_EQ(missing.messages, test.missing);
        EXPECT_EQ(empty.messages, test.empty);
    }
}

TEST_F(Readers, GiveNothingOrTheWholePictureWhenMemoryRunsOut) {
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.options);
        WriteVariant(variant, {9, 5});
        // Read before any shortage begins, as the measure for the loads below.
        const Rows whole = Load(variant.reader, "variant").Values();
        // Each round grants one more until the load succeeds. With none granted it must fail, and
        // a success must give the same pixels as the undisturbed load, never part of them. The
        // limit of 10 ends the loop for a reader that would never succeed.
        for (int granted = 0;; ++granted) {
            ASSERT_LT(granted, 10);
            // Lasts for one round only, since it is destroyed at the end of the loop's body.
            const PageShortage shortage(variant.reader.library, granted);
            if (const Loaded loaded = Load(variant.reader, "variant")) {
                EXPECT_GT(granted, 0);
                EXPECT_EQ(loaded.Values(), whole);
                break;
            }
        }
    }
}

// A picture that the program released serves the library's next one of its size, which comes out as from fresh pages.
TEST_F(Readers, TakeThePagesThatTheProgramKept) {
    // 699 pixels take 2097 bytes, so each row of the bitmap ends with 3 bytes of padding. These
    // too must come out the same from used pages.
    const Dib dib = RandomDib({699, 600}, 24);
    ASSERT_TRUE(TGASave("a.tga", HeaderBlock(dib.header), dib.bits.data()));
    // Declared before the buffers, so it is destroyed after them and is there when they are
    // released.
    const SparePages spares;
    const auto read = [] {
        LayerHeader header{};
        uint8_t* const bits = TGALoad("a.tga", HeaderBlock(header));
        // The size is known only after TGALoad has filled in the header, so the load has to come
        // first.
        return PageBuffer::Adopt(bits, header.biSizeImage);
    };
    const PageBuffer fresh = read();
    // The buffer is a temporary that is gone at the end of this statement. The pointer serves only
    // for the comparison of addresses and must not be read through. The first buffer stays alive,
    // so its pages cannot be the ones that are handed out again.
    const uint8_t* const released = read().data();
    const PageBuffer again = read();
    EXPECT_EQ(again.data(), released);
    EXPECT_TRUE(std::ranges::equal(again.Bytes(), fresh.Bytes()));
}

}  // namespace
