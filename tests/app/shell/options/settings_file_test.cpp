/*
 * Pins down the settings file byte by byte. The tests build a file by writing values at fixed
 * offsets, let DecodeSettings spread it over the program's global options, and compare what
 * EncodeSettings gathers from those globals with the bytes expected. Its output before any
 * decoding stands for the defaults, so it has to be taken first.
 */
#include "app/shell/options/settings_file.h"

#include <cstring>

#include "app/paint/brush/tool_settings.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/browser/browser.h"
#include "app/shell/document/undo.h"
#include "app/shell/files/file_options.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/recent_files.h"
#include "app/shell/options/option_dialogs.h"
#include "app/shell/view/view_options.h"
#include "tests/support/host.h"
#include "tests/support/pictures.h"

namespace {

// The last of the five recent-file paths, 256 bytes each from 2454, ends here: 2454 + 5 * 256 =
// 3734.
constexpr size_t fileSize = 3734;

void Put(Bytes& file, size_t offset, std::initializer_list<int32_t> numbers) {
    // Copied as bytes because the offsets of the numbers after the one-byte field at 556 are not
    // multiples of four.
    std::memcpy(&file[offset], std::data(numbers), numbers.size() * sizeof(int32_t));
}

void Put(Bytes& file, size_t offset, std::string_view text) {
    std::ranges::copy(text, &file[offset]);
}

// No field has its default.
Bytes UnusualSettings() {
    Bytes file(fileSize);
    // The window is stored by its edges: 410 - 10 and 320 - 20 give the 400 x 300 of frameRect.
    Put(file, 260, {1, 10, 20, 410, 320, 33, 2500});
    // The first number differs from slot to slot, so a mix-up shows: the size of 18 expected for
    // softTopSlot is 10 + 8.
    for (int slot = 0; slot < 9; ++slot)
        Put(file, 288 + 28 * slot, {10 + slot, 20, 30, 40, 50, 3, 6});
    Put(file, 540, {7, 8, 9, 10});
    file[556] = 1;
    Put(file, 557, {0, 0x02112233, 1, 0});
    Put(file, 573, "C:\\in");
    Put(file, 829, "C:\\out");
    Put(file, 1085, {1, 7, 1, 0, 1, 0, 0, 0, 0, 0, 1, 75, 20, 3, 10, 2, 200, 3});
    Put(file, 1157, "\1\2\3\1\x63");
    Put(file, 1162, {1, 10, 500});
    Put(file, 1174 + 4 * 256, "C:\\browsed");
    Put(file, 2454 + 4 * 256, "C:\\recent.bmp");
    return file;
}

TEST(SettingsFile, EveryFieldIsReadFromItsPlaceAndWrittenBack) {
    DecodeSettings(UnusualSettings());
    EXPECT_TRUE(frameMaximized);
    EXPECT_EQ(frameRect, (Rect{10, 20, 400, 300}));
    EXPECT_EQ(std::tie(undoPages, captureDelay), std::tuple(33, 2500));
    const BrushSettings& brush = toolSettings[softTopSlot].settings;
    EXPECT_EQ(std::tie(brush.size, brush.opacity, brush.hardness, brush.intensity, brush.step, brush.style),
              std::tuple(18, 20, 30, 40, 50, 3));
    EXPECT_EQ(brush.function, BrushFunction::Erase);
    const GridSettings& grid = gridSettings;
    EXPECT_EQ(std::tie(grid.gridSpacingX, grid.gridSpacingY, grid.gridStartX, grid.gridStartY, grid.gridMode),
              std::tuple(7, 8, 9, 10, GridMode::Horizontal));
    EXPECT_EQ(std::tie(grid.gridTie, gridShown, rulersShown), std::tuple(false, true, false));
    EXPECT_EQ(std::tie(lastOpenFolder, lastSaveFolder, formatId), std::tuple("C:\\in", "C:\\out", FormatId::Png));
    EXPECT_TRUE(fitWindowToZoom && beepBeforeLastUndo && toolBrushRollUp && fileAssocChecks[1] && fileAssocChecks[7]);
    const CompressionOptions& options = compressionOptions;
    EXPECT_EQ(std::tie(options.jpegQuality, options.jpegSmoothing, options.pngChoice, options.tiffChoice,
                       options.gifMode, options.gifColor, options.lastPage),
              std::tuple(75, 20, 3, 10, GifMode::SetNew, 200, 3));
    EXPECT_EQ(barDockSide[paletteBarIndex], DockSide::Right);
    EXPECT_EQ(thumbSize, (Size{10, 500}));
    EXPECT_EQ(std::tie(browserFolders[4], recentFiles[4]), std::tuple("C:\\browsed", "C:\\recent.bmp"));

    // Covers the fields not checked by name above, since one that was not read would come back
    // with its default.
    EXPECT_EQ(EncodeSettings(), UnusualSettings());
}

TEST(SettingsFile, FieldsBeyondTheEndKeepTheirDefaults) {
    Bytes expected = EncodeSettings();
    const Bytes whole = UnusualSettings();
    std::copy_n(whole.begin(), 1000, expected.begin());
    // The cut at 1000 falls inside the text field that starts at 829, and its path must still be
    // read.
    DecodeSettings(std::span(whole).first(1000));
    EXPECT_EQ(EncodeSettings(), expected);
}

TEST(SettingsFile, NumbersOutOfRangeKeepTheirDefaultsAndTextsAreTerminated) {
    const Bytes defaults = EncodeSettings();
    // Repeated over four bytes, the fillers make 16843009, 2139062143 and a negative number.
    for (uint8_t filler : {0x01, 0x7F, 0x80}) {
        Bytes file(fileSize, filler);
        // The one-byte fields.
        file[556] = 3;
        // A filler of 1 would be a valid value here, so these bytes are put out of range by hand.
        Put(file, 1157, "\4\4\4\4");
        DecodeSettings(file);

        Bytes expected = defaults;
        expected[1161] = filler;
        // Only 255 bytes of a text survive, as the last of the 256 is kept for the terminator.
        for (size_t text : {573, 829})
            std::fill_n(&expected[text], 255, filler);
        for (size_t text = 1174; text < fileSize; text += 256)
            std::fill_n(&expected[text], 255, filler);
        EXPECT_EQ(EncodeSettings(), expected) << +filler;
    }
}

TEST(SettingsFile, APathThatDoesNotFitIsLeftOut) {
    const Bytes defaults = EncodeSettings();
    // 3 + 253 = 256 characters leave no room for the terminator in a field of 256 bytes.
    recentFiles[0] = "C:\\" + std::string(253, 'a');
    EXPECT_EQ(EncodeSettings(), defaults);
}

}  // namespace
