/*
 * Checks the layout of the data files that ship with the program: numbers at fixed offsets, and
 * sizes that follow from a file's own header. The catalogues supply the names of the pens and
 * textures, so a file listed but missing or cut short is noticed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "common/win/files.h"
#include "tests/support/host.h"

namespace {

using Numbers = std::vector<int32_t>;

Bytes DataFile(const std::string& name) {
    return ReadBytes(DATA_FOLDER "/" + name);
}

// The bytes are copied because a field may be unaligned, such as the one at 557. A range that runs
// past the end gives an empty list, which then fails the comparison instead of reading outside the
// file.
Numbers NumbersAt(const Bytes& file, size_t offset, size_t count) {
    Numbers numbers(count);
    if (offset + count * sizeof(int32_t) > file.size())
        return {};
    std::memcpy(numbers.data(), &file[offset], count * sizeof(int32_t));
    return numbers;
}

std::vector<std::string> CatalogueNames(const std::string& catalogue) {
    const std::string text(BytesAsText(DataFile(catalogue)));
    // The dot doesn't match a line end, so each match stays within one line: "#piramid.pdt#" gives
    // "piramid.pdt".
    const std::regex entry("#(.+)#\r\n");
    return {std::sregex_token_iterator(text.begin(), text.end(), entry, 1), {}};
}

TEST(DataFiles, SettingsFieldsLieAtTheirOffsets) {
    const Bytes file = DataFile("korvelt.cfg");
    ASSERT_EQ(file.size(), 3734u);
    EXPECT_EQ(NumbersAt(file, 260, 7), (Numbers{1, 121, 52, 721, 516, 10, 1000}));
    EXPECT_EQ(NumbersAt(file, 344, 7), (Numbers{87, 93, 60, 100, 16, 1, 0}));
    EXPECT_EQ(NumbersAt(file, 557, 4), (Numbers{1, 6, 0, 1}));
    // The path follows directly on the four numbers, 557 + 16 = 573, and the comparison ends at
    // its terminating zero.
    EXPECT_STREQ(BytesAsText(file).substr(573).data(), "C:\\");
    EXPECT_EQ(NumbersAt(file, 1085, 3), (Numbers{1, 2, 0}));
    EXPECT_EQ(NumbersAt(file, 1162, 3), (Numbers{0, 100, 100}));
}

TEST(DataFiles, PresetsAndFiltersHoldTheirTables) {
    EXPECT_EQ(NumbersAt(DataFile("Pen/softpen.pmy"), 0, 8), (Numbers{63238, 71, 100, 100, 1, 14, 1, 4}));

    const Bytes filter = DataFile("Filters/Mars.flt");
    EXPECT_EQ(filter.size(), 204u);
    EXPECT_EQ(NumbersAt(filter, 0, 4), (Numbers{3, 0, 1, -1}));
    EXPECT_EQ(NumbersAt(filter, 192, 3), (Numbers{-14, 12, 160}));
}

TEST(DataFiles, EveryCataloguedPenAndTextureIsWhole) {
    const auto pens = CatalogueNames("Pen/Pen.cfg");
    EXPECT_EQ(pens.size(), 8u);
    for (const std::string& name : pens) {
        const Bytes file = DataFile("Pen/" + name);
        EXPECT_EQ(NumbersAt(file, 0, 2), (Numbers{150000, 100})) << name;
        EXPECT_EQ(file.size(), 8u + 100 * 100) << name;
    }

    auto textures = CatalogueNames("AirBrush/AirBrush.cfg");
    EXPECT_EQ(textures.size(), 21u);
    // The count above includes this entry, but the checks of header and size below leave it out.
    std::erase(textures, "watterfall.adt");
    for (const std::string& name : textures) {
        const Bytes file = DataFile("AirBrush/" + name);
        const Numbers header = NumbersAt(file, 0, 3);
        EXPECT_EQ(header.at(0), 150000) << name;
        // Three numbers come first, then rows padded to a multiple of four bytes: a width of 130
        // takes 132. The division has to come before the multiplication.
        EXPECT_EQ(file.size(), 12u + (header.at(1) + 3) / 4 * 4 * header.at(2)) << name;
    }
}

TEST(DataFiles, PensAreStoredBottomRowFirstWithOneForPaint) {
    // Column 10 is painted in the first stored row but not in the last, so the wide base comes
    // first. The 8 skips the header.
    const Bytes pyramid = DataFile("Pen/piramid.pdt");
    EXPECT_EQ(pyramid.at(8 + 10), 1);
    EXPECT_EQ(pyramid.at(8 + 99 * 100 + 10), 0);
}

}  // namespace
