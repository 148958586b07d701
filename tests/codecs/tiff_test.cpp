/*
 * Writes small TIFF files by hand, with any set of tags and pieces of data, and checks what the
 * reader makes of their colours, sizes and damage. File lays out the header, the data and then the
 * directory, and fills in the offsets and sizes of the pieces itself; Layout supplies the tags
 * that each picture needs. The other tests write a.tif through Save and look for its fields in the
 * bytes, load it again or let ImageMagick judge it.
 */
#include <tiff.h>

#include <map>

#include "tests/codecs/harness.h"

namespace {

using Tiff = CodecTest;

// The values of each tag, all of 16 bits.
using Fields = std::map<int, std::vector<int>>;

// A file of strips, or of tiles, in the order of their places in the picture.
Bytes File(Fields fields, const std::vector<Bytes>& pieces) {
    // The header is 8 bytes long: the byte order, the version and the offset of the directory.
    constexpr int dataOffset = 8;
    const bool tiled = fields.contains(TIFFTAG_TILEWIDTH);
    Bytes data;
    // A reference into a std::map stays valid when other keys are added, so the next line does not
    // harm this one.
    std::vector<int>& offsets = fields[tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS];
    std::vector<int>& sizes = fields[tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS];
    for (const Bytes& piece : pieces) {
        offsets.push_back(dataOffset + static_cast<int>(data.size()));
        sizes.push_back(static_cast<int>(piece.size()));
        data = data + piece;
    }

    // Counts the entries after the offsets and sizes have joined them. The map keeps its keys
    // sorted, and TIFF wants the tags of a directory in ascending order.
    Bytes directory = Words({static_cast<int>(fields.size())});
    for (const auto& [tag, values] : fields) {
        const int count = static_cast<int>(values.size());
        // A single value stands in the entry itself. For several the entry holds the place where
        // they begin, so this must be computed before they are appended to the data.
        const int valueOrOffset = count == 1 ? values[0] : dataOffset + static_cast<int>(data.size());
        // The count and the value are 32 bits wide, with the low word first. The high word is
        // always 0, so everything in a file must lie below 65536.
        directory = directory + Words({tag, TIFF_SHORT, count, 0, valueOrOffset, 0});
        if (count > 1)
            for (int value : values)
                data = data + Words({value});
    }
    // The directory follows the data, whose final size is known only now. The four zeros at the
    // end say that no other directory follows.
    return Text("II") + Words({TIFF_VERSION_CLASSIC, dataOffset + static_cast<int>(data.size()), 0}) + data +
           directory + Bytes(4);
}

// A file of one strip or tile.
Bytes File(Fields fields, Bytes data) {
    return File(std::move(fields), std::vector<Bytes>{std::move(data)});
}

Fields Layout(Size size, int bits, Fields more = {}) {
    // insert leaves existing keys alone, so a tag that the caller passed in wins over these.
    more.insert(
        {{TIFFTAG_IMAGEWIDTH, {size.width}}, {TIFFTAG_IMAGELENGTH, {size.height}}, {TIFFTAG_BITSPERSAMPLE, {bits}}});
    return more;
}

bool Save(const Dib& dib, int depth, int compression) {
    const Dib packed = Packed(dib, depth);
    return _TIFFSave("a.tif", HeaderBlock(packed.header), packed.bits.data(), compression);
}

TEST_F(Tiff, TheColorsFollowThePhotometricInterpretation) {
    const auto load = [](int bits, const Fields& fields) {
        return Load(tiff, File(Layout({1, 1}, bits, fields), {0, 0}));
    };
    const Fields::value_type blackIsZero{TIFFTAG_PHOTOMETRIC, {PHOTOMETRIC_MINISBLACK}};
    // Without a photometric tag, 0 counts as white. At 4 bits each step is 255 / 15 = 17, so the
    // second level is 0xEE.
    EXPECT_EQ(load(1, {}).FirstColors(2), (Colors{0xFFFFFF, 0}));
    EXPECT_EQ(load(1, {blackIsZero}).FirstColors(2), (Colors{0, 0xFFFFFF}));
    EXPECT_EQ(load(4, {}).FirstColors(2), (Colors{0xFFFFFF, 0xEEEEEE}));
    EXPECT_EQ(load(8, {blackIsZero}).FirstColors(256).back(), 0xFFFFFF);

    // A colour map lists all reds, then all greens, then all blues, in 16 bits. The first colour
    // is therefore 65535, 32768, 0, or 0xFF7F00, and the second is 257, 514, 771, or 0x010203.
    const Loaded mapped =
        load(1, {{TIFFTAG_PHOTOMETRIC, {PHOTOMETRIC_PALETTE}}, {TIFFTAG_COLORMAP, {65535, 257, 32768, 514, 0, 771}}});
    EXPECT_EQ(mapped.FirstColors(2), (Colors{0xFF7F00, 0x010203}));
    // The file states no resolution, so the reader fills in this value itself.
    EXPECT_EQ(mapped.header.biXPelsPerMeter, 2834);
    EXPECT_EQ(mapped.header.biYPelsPerMeter, 2834);
}

// The fax decoder takes data that ends early for a blank page, so only their size tells against some of these.
TEST_F(Tiff, FilesThatHoldLessThanTheyClaimAreRefused) {
    const Fields::value_type fax{TIFFTAG_COMPRESSION, {COMPRESSION_CCITTFAX4}},
        gray{TIFFTAG_PHOTOMETRIC, {PHOTOMETRIC_MINISWHITE}};
    const Bytes blankRows(4, 0xFF);
    // Four bytes must be enough for a blank page of 5000 by 7000, so the reader cannot simply
    // refuse every small file that claims a large picture.
    EXPECT_TRUE(Load(tiff, File(Layout({5000, 7000}, 1, {fax, gray}), blankRows)));

    const auto tiles = [&](int side) {
        return Fields{fax, gray, {TIFFTAG_TILEWIDTH, {side}}, {TIFFTAG_TILELENGTH, {side}}};
    };
    // The first needs 10,000 bytes uncompressed and has 4. The last is a small picture in a huge
    // tile, so checking the size of the picture alone would let it through.
    for (const Fields& fields : {Layout({100, 100}, 8), Layout({20000, 20000}, 1, {fax, gray}),
                                 Layout({8000, 8000}, 1, tiles(8000)), Layout({16, 16}, 1, tiles(32000))})
        EXPECT_FALSE(Load(tiff, File(fields, blankRows))) << fields.at(TIFFTAG_IMAGEWIDTH)[0];
}

TEST_F(Tiff, IsWrittenWithItsFixedFields) {
    Dib dib = RandomDib({5, 3}, 8);
    dib.header.biClrUsed = 16;
    ASSERT_TRUE(Save(dib, 8, COMPRESSION_LZW));
    const Bytes file = ReadBytes("a.tif");
    // Looks for the whole directory entry as it lies in the file: tag, type, count 1 and the
    // value.
    for (auto [tag, value] :
         {std::pair(TIFFTAG_ROWSPERSTRIP, 1), {TIFFTAG_ORIENTATION, 1}, {TIFFTAG_COMPRESSION, COMPRESSION_LZW}})
        EXPECT_LT(Find(file, Words({tag, TIFF_SHORT, 1, 0, value})), file.size()) << tag;
    // The text is a space and its closing zero. Two bytes fit into the entry itself, so they can
    // be found there as one word.
    for (int tag : {TIFFTAG_DOCUMENTNAME, TIFFTAG_IMAGEDESCRIPTION, TIFFTAG_SOFTWARE})
        EXPECT_LT(Find(file, Words({tag, TIFF_ASCII, 2, 0, ' '})), file.size()) << tag;
    EXPECT_LT(Find(file, Text("2000:01:01 12:00:00")), file.size());

    Colors expected = ColorsOf(dib.header.UsedColors());
    // The colours beyond the 16 in use come back as black.
    expected.resize(256);
    EXPECT_EQ(Load(tiff, file).FirstColors(256), expected);
}

TEST_F(Tiff, BlackAndWhiteKeepTheirPlaces) {
    for (int white : {0, 1}) {
        Dib dib = DibOf(8, {{0, 1, 1}});
        dib.header.colors[white] = ToQuad(Gray(255));
        ASSERT_TRUE(Save(dib, 1, COMPRESSION_CCITTFAX4));
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.tif").Pixels(), ShownColors(dib).Pixels()));
        const Bytes file = ReadBytes("a.tif");
        // The tag equals the index of white: PHOTOMETRIC_MINISWHITE is 0 and
        // PHOTOMETRIC_MINISBLACK is 1.
        EXPECT_LT(Find(file, Words({TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, 0, white})), file.size());
    }
}

TEST_F(Tiff, JpegCompressionTakesAnyHeight) {
    // Neither height is a multiple of the 8 rows of a JPEG block.
    for (int height : {1, 37}) {
        Convert("-size 21x" + std::to_string(height) + " gradient:'#C04020'-'#2060A0' gradient.ppm");
        const Dib dib = ReadWithImageMagick("gradient.ppm");
        ASSERT_TRUE(Save(dib, 24, COMPRESSION_JPEG));
        // JPEG loses detail, hence the tolerance of 3.
        EXPECT_TRUE(PixelsMatch(ReadWithImageMagick("a.tif").Pixels(), dib.Pixels(), 3));
    }
}

TEST_F(Tiff, ACompressionThatDoesNotSuitThePictureFails) {
    const std::pair<int, int> cases[] = {
        {COMPRESSION_CCITTRLE, 24},
        {COMPRESSION_CCITTFAX3, 8},
        {COMPRESSION_CCITTFAX4, 4},
        {COMPRESSION_CCITTRLEW, 24},
        {COMPRESSION_OJPEG, 24},
        {COMPRESSION_JPEG, 1},
        {COMPRESSION_JPEG, 4},
        {COMPRESSION_JPEG, 8},
        {COMPRESSION_NEXT, 8},
        {COMPRESSION_THUNDERSCAN, 4},
        {12345, 24},
    };
    MessageLog messages("tiffcodec.dll");
    for (auto [compression, depth] : cases) {
        EXPECT_FALSE(Save(RandomDib({9, 5}, depth), depth, compression)) << compression << ", " << depth << " bits";
        // Take is called for each pair, so every failed save has to bring its own message.
        EXPECT_NE(messages.Take(), "") << "libtiff tells why";
    }
}

// A damaged file can give libtiff hundreds of things to say. The user is told the first, and how many more there were.
TEST_F(Tiff, AFileBringsUpOneBoxAtMost) {
    Fields privateTags = Layout({20, 10}, 8);
    // 300 unknown tags give 300 messages: the first is shown, and the other 299 are only counted.
    for (int tag = 65000; tag < 65300; ++tag)
        privateTags[tag] = {tag % 7};
    const Loaded tagged = Load(tiff, File(privateTags, Bytes(200, 9)));
    EXPECT_EQ(tagged.Values(), Rows(10, std::vector(20, 9))) << "private tags do not harm the picture";
    EXPECT_EQ(std::ranges::count(tagged.messages, '|'), 0) << tagged.messages;
    EXPECT_TRUE(tagged.messages.starts_with("Unknown field with tag 65000")) << tagged.messages;
    EXPECT_TRUE(tagged.messages.ends_with("\n\nThere were 299 more messages about this file.")) << tagged.messages;

    constexpr int height = 1536;
    // Every row is a strip of its own. Each has a valid zlib header and then a stored block that
    // breaks off within its length, so each of the 1536 strips can fail.
    const Loaded broken = Load(
        tiff,
        File(Layout({3, height}, 8, {{TIFFTAG_COMPRESSION, {COMPRESSION_ADOBE_DEFLATE}}, {TIFFTAG_ROWSPERSTRIP, {1}}}),
             std::vector(height, Bytes{0x78, 0x9C, 1, 2})));
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.messages, "");
    EXPECT_EQ(std::ranges::count(broken.messages, '|'), 0) << broken.messages;

    // Writing is told of as reading is.
    MessageLog messages("tiffcodec.dll");
    // An 8-bit picture does not suit JPEG, as the cases of the test above show, so this save is
    // sure to have something to report.
    EXPECT_FALSE(Save(RandomDib({9, 5}, 8), 8, COMPRESSION_JPEG));
    EXPECT_EQ(std::ranges::count(messages.Take(), '|'), 0);
}

}  // namespace
