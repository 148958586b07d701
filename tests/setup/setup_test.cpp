/*
 * Steps through the installer's dialogs for the tests, and reads back what it leaves in the
 * registry and on the disk. GoToDestination, GoToShortcuts and Install each begin with the step
 * before, so a test calls only the one that stops where it wants to look. They share the process
 * last started, which must exist before a dialog or message box is awaited, since the waits go by
 * its id.
 */
#include "tests/setup/setup_test.h"

#include <shlobj.h>

#include <algorithm>

#include "common/win/paths.h"
#include "common/win/registry.h"
#include "setup/korsetup/resource.h"

std::string StartMenu() {
    char path[MAX_PATH] = "";
    EXPECT_TRUE(SHGetSpecialFolderPath(nullptr, path, CSIDL_STARTMENU, TRUE));
    return path;
}

std::optional<std::string> KeyText(HKEY root, const std::string& path, const std::string& name) {
    return ReadKeyText(OpenKey(root, path), name);
}

void SetKeyText(HKEY root, const std::string& path, const std::string& name, const std::string& text) {
    EXPECT_TRUE(WriteKeyText(CreateKey(root, path), name, text));
}

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files = FilesIn(folder);
    for (const std::string& subfolder : FoldersIn(folder))
        for (const std::string& file : FilesBelow(JoinPath(folder, subfolder)))
            files.push_back(JoinPath(subfolder, file));
    // Paths from the subfolders arrive after the folder's own files, so each level is sorted
    // again; callers compare the result with fixed lists.
    std::ranges::sort(files);
    return files;
}

SetupTest::SetupTest() {
    EXPECT_TRUE(RunOnHost("cp '" DIST_FOLDER "/korsetup.exe' ."));
}

Dialog SetupTest::StartInstaller() {
    program.emplace(folder.Path("korsetup.exe"), "", folder.Path());
    return NextDialog("Korvelt - Agreement");
}

Dialog SetupTest::GoToDestination(const std::string& name) {
    StartInstaller().Close();
    const Dialog destination = NextDialog("Korvelt - Setup directory");
    destination.Type(IDC_DIR_NAME, name);
    return destination;
}

Dialog SetupTest::GoToShortcuts(const std::string& name) {
    GoToDestination(name).Close();
    return NextDialog("Korvelt - Start menu - shortcuts");
}

void SetupTest::Install(const std::string& name) {
    GoToShortcuts(name).Close();
    // Called from SetUp, a failure here also keeps the test body from running.
    ASSERT_EQ(LastMessage(), "Setup: Korvelt was successfully installed");
}

std::string SetupTest::Answer(int button) {
    const Dialog box = WaitForMessageBox(program->Id());
    // Caption and text are read first, because closing the box destroys its window.
    const std::string said = box.Caption() + ": " + box.Message();
    box.Close(button);
    return said;
}

std::string SetupTest::LastMessage() {
    const std::string said = Answer();
    // The wait must follow the answer: the program can't end while its box is open.
    EXPECT_EQ(program->WaitForExit(), 0u);
    return said;
}
