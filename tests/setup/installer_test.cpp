/*
 * Runs the setup program through its dialogs and then looks at what it left on the disk, in the
 * registry, in the [extensions] profile section and in the Start menu. The dialogs come in a fixed
 * order: agreement, destination, copying, shortcuts, and a last message that tells how it ended.
 * GoToDestination and GoToShortcuts take a test part of the way, with the folder name to use.
 * Several tests run setup more than once, and what one run leaves behind is still there for the
 * next.
 */
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include "app/resources/commands.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/registry.h"
#include "common/win/text.h"
#include "setup/korsetup/resource.h"
#include "tests/setup/setup_test.h"
#include "tests/support/pictures.h"

namespace {

using Installer = SetupTest;

// These are a box's caption and its text, joined by a colon and a space.
const std::string installed = "Setup: Korvelt was successfully installed";
const std::string canceled = "Setup canceled: Program will exit";
const std::string cancelQuestion = "Question: Are you sure you want to cancel the setup?";
const std::string failed = "Setup error: An error occurred";

// The second entry, after the new folder "Korvelt".
void OpenSecondFolder(HWND list) {
    LVITEM selected{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    // The list belongs to another process, where a pointer from this one means nothing, so the
    // item travels through SendWithBuffer.
    SendWithBuffer(list, LVM_SETITEMSTATE, 1, {reinterpret_cast<uint8_t*>(&selected), sizeof selected});
    // The double click opens the selected entry, whatever lies at the point given.
    SendMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
}

// Gives an empty string if the link cannot be loaded. The target is in lower case because the case
// of a Windows path carries no meaning and may differ from what setup was given. Widening the path
// character by character suits ASCII names only.
std::string LinkTarget(const std::string& link) {
    CoInitialize(nullptr);
    IShellLink* shortcut = nullptr;
    IPersistFile* file = nullptr;
    char target[MAX_PATH] = "";
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&shortcut))) &&
        SUCCEEDED(shortcut->QueryInterface(&file)) &&
        SUCCEEDED(file->Load(std::wstring(link.begin(), link.end()).c_str(), STGM_READ)))
        shortcut->GetPath(target, MAX_PATH, nullptr, 0);
    return LowerCase(target);
}

std::string ProfileEntry(const char* extension) {
    char entry[MAX_PATH];
    GetProfileString("extensions", extension, "", entry, sizeof entry);
    return entry;
}

}  // namespace

TEST_F(Installer, InstallsTheProgramFolderWithItsKeysAndShortcuts) {
    const std::string home = "C:\\Program Files\\My Korvelt", links = StartMenu() + "\\Programs\\My Korvelt";
    // Setup finds both types taken. It leaves this profile entry alone but takes over the class of
    // .tga, as the checks near the end show.
    WriteProfileString("extensions", "bmp", "viewer.exe ^.bmp");
    SetKeyText(HKEY_CLASSES_ROOT, ".tga", "", "Viewer.Tga");
    // Files of someone else under names that setup might want for its own; the second is the first
    // temporary name it uses when nothing is in the way. They must come through unchanged.
    const std::string strangers[] = {JoinPath(TemporaryFolder(), "stop.kb_"),
                                     JoinPath(TemporaryFolder(), "~kv000.tmp")};
    for (const std::string& path : strangers)
        WriteBytes(path, TextBytes("mine"));

    const Dialog agreement = StartInstaller();
    EXPECT_TRUE(agreement.Text(IDC_AGREEMENT_TEXT).ends_with("FITNESS FOR A PARTICULAR PURPOSE."));
    agreement.Close();

    const Dialog destination = NextDialog("Setup directory");
    EXPECT_EQ(destination.Text(IDC_DIR_PATH), "C:\\Korvelt");
    OpenSecondFolder(destination.Control(IDC_DIR_FOLDERS));
    destination.Type(IDC_DIR_NAME, "My Korvelt");
    // Stops here if the path is wrong, since the next step would install into another folder.
    ASSERT_EQ(destination.Text(IDC_DIR_PATH), home);
    destination.Close();

    const Dialog shortcuts = NextDialog("Start menu");
    // The name typed for the destination is offered for the shortcuts too, first directly in the
    // Start menu. Opening the second folder moves it into Programs.
    EXPECT_EQ(shortcuts.Text(IDC_SHORTCUT_PATH), StartMenu() + "\\My Korvelt");
    OpenSecondFolder(shortcuts.Control(IDC_SHORTCUT_FOLDERS));
    shortcuts.Close();
    ASSERT_EQ(LastMessage(), installed);

    EXPECT_EQ(FilesBelow(home).size(), 86u);
    EXPECT_TRUE(RunOnHost("diff -r '" DIST_FOLDER "/Korvelt' '" + HostPath(home) + "'"));
    // Only the two strangers remain, so setup has removed its own temporary files.
    EXPECT_EQ(FilesIn(TemporaryFolder()).size(), std::size(strangers));
    for (const std::string& path : strangers)
        EXPECT_EQ(BytesAsText(ReadBytes(path)), "mine");

    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, editorKey), home + "\\KORVELT.EXE");
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, editorKey, "Path"), home);
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, removalKey, "DisplayName"), "Korvelt");
    // The path has spaces, so the command needs its quotes.
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, removalKey, "UninstallString"), '"' + home + "\\uninstall.exe\"");
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, removalKey, "Progdir"), home);
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, removalKey, "Scdir"), links);

    EXPECT_EQ(KeyText(HKEY_CLASSES_ROOT, ".tga"), "KORIMG1.Image");
    EXPECT_EQ(KeyText(HKEY_CLASSES_ROOT, "KORIMG1.Image\\shell\\open\\command"), '"' + home + "\\Korvelt.exe\" \"%1\"");
    EXPECT_EQ(ProfileEntry("bmp"), "viewer.exe ^.bmp");
    EXPECT_EQ(ProfileEntry("tiff"), home + "\\Korvelt.exe ^.tiff");

    EXPECT_EQ(LinkTarget(links + "\\Korvelt.lnk"), LowerCase(home) + "\\korvelt.exe");
    EXPECT_EQ(LinkTarget(links + "\\Uninstall.lnk"), LowerCase(home) + "\\uninstall.exe");
    EXPECT_EQ(LinkTarget(links + "\\Readme.lnk"), LowerCase(home) + "\\readme.wri");
}

TEST_F(Installer, LeavesAnEditorThatFindsItsFiltersFromAnyFolder) {
    constexpr WORD negativeFilter = IDM_FILTER_FIRST + 25;
    ASSERT_NO_FATAL_FAILURE(Install("My Korvelt"));
    WriteWithImageMagick(DibOf(24, {{0x808080}, {0x808080}}), "-type TrueColor bmp3:'a picture.bmp'");

    // The editor starts in the scratch folder, away from its own, so it can only find the filters
    // by way of its program's place. The picture's name has a space and must be quoted.
    program.emplace("C:\\My Korvelt\\Korvelt.exe", Quoted(folder.Path("a picture.bmp")), folder.Path());
    ASSERT_TRUE(WaitUntil([&] { return !VisibleWindows(program->Id(), "KORVELT").empty(); }));
    const HWND frame = VisibleWindows(program->Id(), "KORVELT").front();
    // The frame may be visible before the picture is loaded; a command sent too early would find
    // nothing to work on.
    WaitForInputIdle(program->Handle(), INFINITE);
    // Both pixels are 128. The upper gives 410 - 128 = 282, held at 255, and the lower 410 - 128 -
    // 128 = 154, or 0x9A.
    Deliver(frame, WM_COMMAND, negativeFilter);
    Deliver(frame, WM_COMMAND, IDM_SAVE);

    // 410 less the pixel and the one above it, where there is one.
    EXPECT_EQ(RowsOf(ReadWithImageMagick("a picture.bmp").Pixels()), (Rows{{0xFFFFFF}, {0x9A9A9A}}));
}

TEST_F(Installer, CanBeCanceledAtEveryStep) {
    // Asks to cancel twice. After No the dialog must become usable again, which can take a moment
    // once the box has closed; after Yes setup ends with its message.
    const auto cancelAtSecondAsking = [this](const Dialog& dialog, const std::string& question) {
        for (int answer : {IDNO, IDYES}) {
            dialog.Press(IDCANCEL);
            EXPECT_EQ(Answer(answer), question);
            EXPECT_TRUE(answer == IDYES || WaitUntil([&] { return IsWindowEnabled(dialog.window); }));
        }
        EXPECT_EQ(LastMessage(), canceled);
    };

    cancelAtSecondAsking(StartInstaller(), cancelQuestion);

    cancelAtSecondAsking(GoToDestination("Never"), cancelQuestion);
    EXPECT_FALSE(FileExists("C:\\Never"));

    GoToDestination("Half").Close();
    const Dialog copying = NextDialog("Korvelt - Decompressing status");
    // Waits until copying has begun, so that there is something to remove.
    ASSERT_TRUE(WaitUntil([] { return FileExists("C:\\Half\\korvelt.cfg"); }));
    cancelAtSecondAsking(copying, cancelQuestion + "\nAll installed files will be removed.");
    EXPECT_EQ(FilesBelow("C:\\Half").size(), 0u);

    cancelAtSecondAsking(GoToShortcuts("Whole"), "Confirmation: Cancel creating the shortcuts?");
    // By this step the program files are complete and stay. The removal key and the shortcut
    // folder do not exist yet.
    EXPECT_EQ(FilesBelow("C:\\Whole").size(), 86u);
    EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, removalKey));
    EXPECT_FALSE(FileExists(StartMenu() + "\\Whole"));
}

TEST_F(Installer, RefusesADestinationThatCannotBeUsed) {
    const Dialog destination = GoToDestination("");
    // Press, not Close, because the dialog stays open after the warning.
    destination.Press(IDOK);
    EXPECT_EQ(Answer(), "Warning: You forget to select a directory");
    destination.Type(IDC_DIR_NAME, std::string(99, 'a'));
    destination.Type(IDC_DIR_NAME, std::string(100, 'a'));
    EXPECT_EQ(destination.Text(IDC_DIR_NAME), std::string(99, 'a'));

    // A plain file of that name keeps setup from making the folder. The first run declines to go
    // on; the second goes on, fails at the first copy, and must leave the file as it was.
    WriteBytes("C:\\Taken", TextBytes("a file"));
    destination.Type(IDC_DIR_NAME, "Taken");
    destination.Close();
    EXPECT_TRUE(Answer(IDNO).ends_with("disk isn't writeable.\nContinue with installation anyway"));
    EXPECT_EQ(LastMessage(), canceled);

    GoToDestination("Taken").Close();
    Answer(IDYES);
    EXPECT_EQ(Answer(), "Error: Unable to copy a file:\nFrom=" + JoinPath(TemporaryFolder(), "~kv000.tmp") +
                            "\nTo=C:\\Taken\\stop.kbm\nProgram will exit");
    EXPECT_TRUE(LastMessage().starts_with(failed));
    EXPECT_EQ(BytesAsText(ReadBytes("C:\\Taken")), "a file");
    EXPECT_EQ(FilesIn(TemporaryFolder()).size(), 0u);
}

TEST_F(Installer, EndsWithAnErrorWhenAShortcutOrAKeyCannotBeMade) {
    // The file stands where the shortcut folder should go.
    WriteBytes(StartMenu() + "\\NoLinks", TextBytes("a file"));
    const Dialog shortcuts = GoToShortcuts("NoLinks");
    // File types are taken by default, so this press turns them off; hence no class key and no
    // "tiff" entry below.
    shortcuts.Press(IDC_SHORTCUT_EXTENSIONS);
    shortcuts.Close();
    EXPECT_TRUE(LastMessage().starts_with(failed));
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, editorKey, "Path"), "C:\\NoLinks");
    EXPECT_FALSE(OpenKey(HKEY_CLASSES_ROOT, "KORIMG1.Image"));
    EXPECT_EQ(ProfileEntry("tiff"), "");

    // Setup opens this key but does not create it, so the step fails. One failed step does not
    // stop the others: the removal key and all three shortcuts are still made, and only the last
    // message tells of the error.
    DeleteKey(HKEY_LOCAL_MACHINE, currentVersionKey + "App Paths");
    GoToShortcuts("NoKey").Close();
    EXPECT_TRUE(Answer().ends_with("Couldn't open a key in registry\n" + currentVersionKey + "App Paths"));
    EXPECT_TRUE(LastMessage().starts_with(failed));
    EXPECT_EQ(KeyText(HKEY_LOCAL_MACHINE, removalKey, "Progdir"), "C:\\NoKey");
    EXPECT_EQ(FilesIn(StartMenu() + "\\NoKey").size(), 3u);
}
