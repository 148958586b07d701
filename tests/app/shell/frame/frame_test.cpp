/*
 * Tests the application frame: its menu against its command table, the recent-file items, palettes
 * on an 8-bit screen, the placement of a saved window and the command line. CommandsIn and
 * ItemTexts read a Win32 menu back, so the expectations are about the menu itself. The tests work
 * on globals such as frameMenu, recentFiles and screenBpp, and those that change screenBpp put it
 * back at the end.
 */
#include "app/shell/frame/frame.h"

#include <set>

#include "app/shell/document/composite.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame_window.h"
#include "app/shell/frame/hand_off.h"
#include "app/shell/frame/image_commands.h"
#include "app/shell/frame/recent_files.h"
#include "common/win/paths.h"
#include "tests/app/open_image.h"

namespace {

using Texts = std::vector<std::string>;

// Submenus are searched to any depth. An ID of 0, as a separator has, is left out, and a command
// that appears twice counts once.
std::set<UINT> CommandsIn(HMENU menu) {
    std::set<UINT> commands;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (const HMENU submenu = GetSubMenu(menu, i))
            commands.merge(CommandsIn(submenu));
        else if (const UINT id = GetMenuItemID(menu, i))
            commands.insert(id);
    }
    return commands;
}

Texts ItemTexts(HMENU menu) {
    Texts texts;
    // The number of texts so far is the position of the next item. GetMenuString returns 0 past
    // the last one, which ends the loop.
    for (char text[300]; GetMenuString(menu, static_cast<UINT>(texts.size()), text, sizeof text, MF_BYPOSITION);)
        texts.push_back(text);
    return texts;
}

// Those of a few telling commands that the menu would offer now.
std::set<UINT> Offered() {
    MsgFrameInitMenu(nullptr, WM_INITMENU, reinterpret_cast<WPARAM>(frameMenu), 0);
    std::set<UINT> commands{IDM_NEW,     IDM_SAVE,     IDM_COPY,     IDM_UNDO_BACK, IDM_UNDO_FORWARD,
                            IDM_DEPTH_4, IDM_DEPTH_24, IDM_POLARIZE, IDM_SAVE_PEN,  IDM_FILTER_LAST};
    // GetMenuState returns all bits set for a command that the menu lacks, so such a command
    // counts as grayed.
    std::erase_if(commands, [](UINT id) { return GetMenuState(frameMenu, id, MF_BYCOMMAND) & MF_GRAYED; });
    return commands;
}

TEST(Frame, EveryMenuItemHasExactlyOneHandler) {
    // A multiset keeps a command twice if it falls in the ranges of two records, so that count
    // reports 2 and the clash shows.
    std::multiset<UINT> handled;
    for (const CMD& record : cmdiMain.rgcmd)
        for (UINT id = record.wCommand.first; id <= record.wCommand.last; ++id)
            handled.insert(id);
    const std::set<UINT> items = CommandsIn(LoadMenu(ThisModule(), "KORVELT"));
    for (UINT id : items)
        EXPECT_EQ(handled.count(id), 1u) << id;
    // The recent files, and the seven commands that have no item.
    EXPECT_EQ(handled.size(), items.size() + 5 + 7);
}

TEST(Frame, TheMenuOffersWhatTheActiveImageAllows) {
    frameMenu = LoadMenu(ThisModule(), "KORVELT");
    EXPECT_EQ(Offered(), (std::set<UINT>{IDM_NEW}));

    OpenImage(RandomDib({4, 4}, 4));
    ActiveSlot().slotKind = SlotKind::Pen;
    EXPECT_EQ(Offered(), (std::set<UINT>{IDM_NEW, IDM_SAVE, IDM_DEPTH_24, IDM_SAVE_PEN}));

    OpenImage(RandomDib({4, 4}, 24));
    RecordUndo(UndoOp::Edit);
    EXPECT_EQ(Offered(),
              (std::set<UINT>{IDM_NEW, IDM_SAVE, IDM_UNDO_BACK, IDM_DEPTH_4, IDM_POLARIZE, IDM_FILTER_LAST}));
}

TEST(Frame, RecentFilesFillFromTheTopAndThenPushEachOtherDown) {
    const HMENU menu = CreatePopupMenu();
    // Of these two only the first gets an item, and its ampersand is doubled because a menu takes
    // a single one for a mnemonic.
    recentFiles = {"C:\\a&b.bmp", "C:\\x"};
    StartRecentFiles(menu);
    EXPECT_EQ(ItemTexts(menu), (Texts{"1. C:\\a&&b.bmp"}));

    // After item 1, the paths 2.bmp to 5.bmp fill items 2 to 5, and the other spelling of 2.bmp
    // adds nothing. With all five in use, 6.bmp goes to the top and the rest move down, so 5.bmp
    // drops out.
    for (const char* path : {"C:\\2.bmp", "C:\\3.bmp", "c:\\2.BMP", "C:\\4.bmp", "C:\\5.bmp", "C:\\6.bmp"})
        AddRecentFile(path);
    EXPECT_EQ(ItemTexts(menu),
              (Texts{"1. C:\\6.bmp", "2. C:\\a&&b.bmp", "3. C:\\2.bmp", "4. C:\\3.bmp", "5. C:\\4.bmp"}));
    EXPECT_EQ(CommandsIn(menu), (std::set<UINT>{39000, 39001, 39002, 39003, 39004}));
}

TEST(Frame, UndoAcrossAFilterChoosesThePaletteOfAPaletteScreenAgain) {
    const int screenDepth = std::exchange(screenBpp, 8);
    OpenImage(DibOf(24, {{0x123456}}));
    const Dib filtered = DibOf(24, {{0x654321}});
    CopyPixels(filtered.Pixels(), ActiveLayer().layerBits());
    ASSERT_TRUE(RecordUndo(UndoOp::Filter));

    const auto table = [] {
        std::vector<Bgr> colors;
        std::ranges::transform(ActiveSlot().Colors(), std::back_inserter(colors),
                               [](RGBQUAD entry) { return ToBgr(entry); });
        return colors;
    };
    const std::vector<Bgr> before = table();
    CmdUndo(nullptr, IDM_UNDO_BACK, 0, nullptr);
    CmdUndo(nullptr, IDM_UNDO_FORWARD, 0, nullptr);
    const std::vector<Bgr> shown = table();
    RebuildDisplayPalette();
    EXPECT_EQ(shown, table());
    // Without this, a palette that never changed would pass too.
    EXPECT_NE(shown, before);
    screenBpp = screenDepth;
}

TEST(Frame, AScreenOfFewColoursAlwaysGetsAPalette) {
    UpdateScreenFacts();
    const int screenDepth = std::exchange(screenBpp, 8);
    OpenImage(DibOf(8, {{1}}));
    EXPECT_EQ(ScreenPalette(), ActiveSlot().layerPalette.get());
    ActiveSlot().layerPalette.reset();
    EXPECT_EQ(ScreenPalette(), halftonePalette.get());
    // Rules out that the line before compared two null pointers.
    EXPECT_NE(ScreenPalette(), nullptr);
    screenBpp = screenDepth;
}

TEST(Frame, ASavedRectangleIsBroughtOntoTheScreen) {
    // Each case is a saved rectangle and the one expected on a screen of 800 x 600. From x = 2000,
    // a width of 400 moves back to 800 - 400 = 400. A width of 5 becomes 300, a height of -20
    // becomes 100, and the start on that axis goes to 0.
    const std::pair<Rect, Rect> cases[] = {
        {{-30, 20, 400, 300}, {0, 20, 400, 300}}, {{2000, 700, 400, 300}, {400, 300, 400, 300}},
        {{50, -50, 900, 900}, {0, 0, 800, 600}},  {{50, 60, 5, 200}, {0, 60, 300, 200}},
        {{50, 60, -20, -20}, {0, 0, 300, 100}},
    };
    for (const auto& [saved, shown] : cases)
        EXPECT_EQ(ClampFrameRect(saved, {800, 600}), shown) << saved;
}

TEST(Frame, TheCommandLineBecomesAWholePathOrIsRefused) {
    EXPECT_EQ(CommandLinePath(" \"C:\\my pictures\\a.bmp\" "), "C:\\my pictures\\a.bmp");
    EXPECT_EQ(CommandLinePath("a.bmp"), JoinPath(CurrentFolder(), "a.bmp"));
    EXPECT_EQ(CommandLinePath("\"\""), "");
    EXPECT_EQ(CommandLinePath("C:\\" + std::string(2000, 'a') + ".bmp"), std::nullopt);
    // A name this short starts an editor of its own, however long it is once made absolute.
    EXPECT_FALSE(HandOff("ab", *CommandLinePath("ab"), nullptr));
}

}  // namespace
