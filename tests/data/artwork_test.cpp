/*
 * Checks the resources linked into the program through the same Windows calls that load them: the
 * sizes of the bitmaps, the hotspot of the pen cursor and the order of the icons.
 */
#include "app/resources/artwork/artwork.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/win/module.h"

namespace {

TEST(Artwork, BitmapsHaveTheSizesThatTheirUsersCutThemBy) {
    const struct {
        const char* name;
        int width, height;
    } bitmaps[] = {
        {MAKEINTRESOURCEA(IDB_TOOLBAR), 530, 24},
        {MAKEINTRESOURCEA(IDB_STYLEBAR), 343, 24},
        {MAKEINTRESOURCEA(IDB_IMAGEBAR), 516, 24},
        {MAKEINTRESOURCEA(IDB_PALETTEBAR), 80, 24},
        {MAKEINTRESOURCEA(IDB_VIEWERBAR), 230, 24},
        {MAKEINTRESOURCEA(IDB_LAYER), 14, 14},
        {MAKEINTRESOURCEA(IDB_LAYER_SELECTED), 14, 14},
        {"BDRIVE_A", 16, 16},
        {"BDRIVE_C", 16, 16},
        {"BDRIVE_D", 16, 16},
        {"BFOLDER_ON", 16, 16},
        {"BFOLDER_OFF", 16, 16},
    };
    for (const auto& [name, width, height] : bitmaps) {
        BITMAP bitmap{};
        // If a bitmap can't be loaded, GetObject writes nothing and the structure keeps its zeros,
        // so the size checks below fail.
        GetObjectA(LoadBitmapA(ThisModule(), name), sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, width);
        EXPECT_EQ(bitmap.bmHeight, height);
    }
}

TEST(Artwork, ACursorKeepsItsHotspot) {
    ICONINFO pen{};
    ASSERT_TRUE(GetIconInfo(LoadCursorA(ThisModule(), MAKEINTRESOURCEA(IDCUR_PEN)), &pen));
    EXPECT_EQ(pen.xHotspot, 1u);
    EXPECT_EQ(pen.yHotspot, 19u);
}

// Returning FALSE ends the enumeration after one name. A resource known by a number has no string
// to copy, so the result then stays empty.
BOOL CALLBACK KeepFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR first) {
    if (!IS_INTRESOURCE(name))
        *reinterpret_cast<std::string*>(first) = name;
    return FALSE;
}

TEST(Artwork, TheShellFindsTheProgramsOwnIconFirst) {
    std::string first;
    // Named resources are kept in order of name and ahead of numbered ones, so a new icon with a
    // name before APPICON would take its place here.
    EnumResourceNamesA(nullptr, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
    EXPECT_EQ(first, "APPICON");
    EXPECT_NE(LoadIconA(ThisModule(), "KVDI_APPICON"), nullptr);
}

}  // namespace
