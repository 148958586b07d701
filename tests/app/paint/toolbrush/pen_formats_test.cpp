/*
 * Reads stencils, presets and catalogues from bytes and checks what is refused and what is
 * repaired. Stencils and presets are rows of 32 bit numbers, which FileOf builds, and catalogues
 * are text with names between # signs. Broken sizes are refused, while short pixel data and
 * presets out of range are mended.
 */
#include "app/paint/toolbrush/pen_formats.h"

#include "common/win/files.h"
#include "tests/support/mutation.h"
#include "tests/support/pictures.h"

namespace {

Bytes FileOf(const std::vector<int32_t>& fields) {
    const auto* const bytes = reinterpret_cast<const uint8_t*>(fields.data());
    return {bytes, bytes + fields.size() * sizeof(int32_t)};
}

TEST(PenFormats, AStencilsSizeIsCheckedAndWhatItLacksIsBlack) {
    for (int side : {0, -1, 101, INT_MIN})
        EXPECT_FALSE(ParseStencilFile(FileOf({150000, side}), DataKind::Pen)) << side;
    // The first file has no height at all. In the last one 40000 * 40000 = 1600000000 still fits
    // an int, and it must be refused all the same.
    for (const Bytes& file : {FileOf({150000, 4}), FileOf({150000, 4, -4}), FileOf({150000, 330001, 1}),
                              FileOf({150000, 330000, 330000}), FileOf({150000, 40000, 40000})})
        EXPECT_FALSE(ParseStencilFile(file, DataKind::Airbrush));

    // The first number is not the expected mark, which is noted but not fatal. A row of 3 pixels
    // fills 4 bytes, so one row is present, 1, 0, 255. It comes out last with its nonzero bytes as
    // 1, and the other row is 0.
    const Bytes cutShort = FileOf({7, 3, 2, 0x00FF0001});
    const std::optional<StencilFile> file = ParseStencilFile(cutShort, DataKind::Airbrush);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->hasMagic);
    EXPECT_EQ(RowsOf(StencilOf(*file).Pixels()), (Rows{{0, 0, 0}, {1, 0, 1}}));
}

TEST(PenFormats, APresetIsBroughtIntoRange) {
    const std::optional<BrushSettings> preset = ParsePreset(FileOf({0, 500, -3, 0, 100, 42, 5, 7}));
    ASSERT_TRUE(preset);
    // The leading number is skipped. Sizes and percentages go to the nearest limit, 500 to 100 and
    // -3 to 1, while the unknown style 5 and function 7 become 1 and 0.
    EXPECT_TRUE(std::ranges::equal(BytesOf(*preset), FileOf({100, 1, 1, 100, 42, 1, 0})));
    EXPECT_FALSE(ParsePreset(FileOf({63238, 1, 1, 1, 1, 1, 1})));
}

TEST(PenFormats, ACatalogueGivesOnlyWholeNamesInsideItsFolder) {
    using Names = std::vector<std::string>;
    // Names count after the line with S and up to the one with E, or from the start if there is no
    // S. The letters inside SEa.adt do not count as such marks. Paths, drives, device names, empty
    // names and a name left open are dropped.
    const std::pair<std::string, Names> cases[] = {
        {"S #skipped.adt#\n x #SEa.adt##b.adt#\nE\n#late.adt#", {"SEa.adt", "b.adt"}},
        {"#..\\up.adt# #c:d.adt# #a/b.adt# #nul.adt# #nulxadt# #.adt# ## #ok.adt# #open.adt", {"ok.adt"}},
        {'#' + std::string(300, 'a') + "#S", {}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(ParseCatalog(text), names) << text;
    EXPECT_EQ(CatalogEntry("SmallBrick.adt"), "SMALLBRICK");
}

TEST(PenFormats, DamagedFilesAreReadSafely) {
    const auto catalog = TextBytes("S\r\n#ball.adt#\r\n#Bird.adt#\r\nE\r\n");
    FeedMutations({FileOf({150000, 2, 2, 1, 256}), {catalog.begin(), catalog.end()}}, [](const Bytes& bytes) {
        const std::vector<std::string> names = ParseCatalog(BytesAsText(bytes));
        // Names that were accepted must survive being written and read again, so nothing slips
        // through that the format could not hold.
        EXPECT_EQ(ParseCatalog(CatalogText(names)), names);
        const std::optional<StencilFile> file = ParseStencilFile(bytes, DataKind::Airbrush);
        return (file && StencilOf(*file)) || !names.empty();
    });
}

}  // namespace
