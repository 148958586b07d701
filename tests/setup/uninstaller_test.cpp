/*
 * Checks what the uninstaller removes, what it leaves and how it can be stopped, each time after a
 * real installation. SetUp leaves the ended installer in the shared process; Start replaces it
 * with the uninstaller and answers its first question. The tests then take the boxes in the order
 * they appear, and look at the disk and the registry only once the program has ended.
 */
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/registry.h"
#include "tests/setup/setup_test.h"

namespace {

using Names = std::vector<std::string>;

// Must agree with the name that SetUp passes to Install.
const std::string home = "C:\\My Korvelt";

class Uninstaller : public SetupTest {
protected:
    void SetUp() override { Install("My Korvelt"); }

    void Start(int answer) {
        // In the folder of its shortcut, as the Start menu does.
        program.emplace(home + "\\uninstall.exe", "", StartMenu() + "\\My Korvelt");
        EXPECT_EQ(Answer(answer), "Uninstall: Are you sure you want to remove Korvelt software?");
    }
};

}  // namespace

TEST_F(Uninstaller, RemovesAllButItselfAndWhatIsNotKorvelts) {
    WriteBytes(home + "\\Pen\\mine.pdt", TextBytes("mine"));
    SetKeyText(HKEY_CLASSES_ROOT, ".tga", "", "KORIMG1.Image");
    // One extension points to Korvelt's type and one to another program's; only the first may be
    // cleared.
    SetKeyText(HKEY_CLASSES_ROOT, ".png", "", "Viewer.Png");

    Start(IDYES);
    EXPECT_EQ(LastMessage(), "Uninstall: Korvelt software was successfully removed from your computer");
    // The user's own pen also keeps its folder alive. Capitals sort before small letters, so "Pen"
    // comes first.
    EXPECT_EQ(FilesBelow(home), (Names{"Pen\\mine.pdt", "uninstall.exe"}));
    EXPECT_EQ(FoldersIn(home), Names{"Pen"});
    EXPECT_FALSE(FileExists(StartMenu() + "\\My Korvelt"));
    EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, editorKey));
    EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, removalKey));
    EXPECT_FALSE(OpenKey(HKEY_CLASSES_ROOT, "KORIMG1.Image"));
    // An optional without a value would not equal "", so the cleared text must still be there to
    // read.
    EXPECT_EQ(KeyText(HKEY_CLASSES_ROOT, ".tga"), "");
    EXPECT_EQ(KeyText(HKEY_CLASSES_ROOT, ".png"), "Viewer.Png");
}

TEST_F(Uninstaller, StopsWhenTheUserSaysSo) {
    Start(IDNO);
    EXPECT_EQ(program->WaitForExit(), 0u);
    // The count after a full installation, uninstall.exe included. The last test relies on it too.
    EXPECT_EQ(FilesBelow(home).size(), 86u);
    EXPECT_TRUE(OpenKey(HKEY_LOCAL_MACHINE, removalKey));

    Start(IDYES);
    Deliver(NextDialog("Uninstalling status").window, WM_COMMAND, IDCANCEL);
    EXPECT_EQ(LastMessage(), "Uninstall canceled: Program will exit");
    EXPECT_TRUE(FileExists(home + "\\Pen\\xpen.pdt"));
    EXPECT_EQ(FilesIn(StartMenu() + "\\My Korvelt").size(), 3u);
}

TEST_F(Uninstaller, DeletesNoFileWhenItDoesNotKnowTheProgramFolder) {
    SetKeyText(HKEY_LOCAL_MACHINE, removalKey, "Progdir", "");
    // Lies outside the program folder, to show that nothing is deleted there either.
    WriteBytes("C:\\readme.wri", TextBytes("mine"));

    Start(IDYES);
    // Two boxes follow each other here. LastMessage would wait in vain for the exit after the
    // first.
    EXPECT_TRUE(Answer().starts_with("ERROR: ERROR - Could not read from Register"));
    EXPECT_EQ(LastMessage(), "Uninstall: No file was deleted.\nProgram will exit");
    EXPECT_TRUE(FileExists("C:\\readme.wri"));
    EXPECT_EQ(FilesBelow(home).size(), 86u);
    EXPECT_EQ(FilesIn(StartMenu() + "\\My Korvelt").size(), 3u);
    EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, editorKey));
}
