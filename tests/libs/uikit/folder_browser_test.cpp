/*
 * Drives the dialog of GetZelDir as a user would and checks what it lists, creates and returns.
 * The fixture opens the dialog before each test body; a test walks to a folder through the list,
 * closes the dialog, and only then reads the chosen path from the UserCall. The dialog starts at
 * the root of the drive, not in the current directory, which is why most tests begin with WalkTo.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "common/win/paths.h"
#include "libs/uikit/resource_ids.h"
#include "libs/uikit/uikit.h"
#include "tests/support/desktop.h"
#include "tests/support/host.h"

namespace {

using Names = std::vector<std::string>;

const std::string up = "........";

// The dialog runs on a thread of its own, with the scratch folder as the current directory.
class FolderBrowser : public testing::Test {
protected:
    Names Items() const {
        Names names;
        for (int i = 0; i < ListView_GetItemCount(list); ++i) {
            char name[MAX_PATH];
            ListView_GetItemText(list, i, 0, name, sizeof name);
            names.push_back(name);
        }
        return names;
    }

    // A name that is not listed leaves nothing selected.
    void DoubleClick(const std::string& name) const {
        const Names names = Items();
        ListView_SetItemState(list, std::ranges::find(names, name) - names.begin(), LVIS_SELECTED, LVIS_SELECTED);
        // The list would send this to its parent on a real double click. The dialog lives in this
        // process, so the pointer is good there too.
        NMHDR event{list, IDC_FOLDERS, NM_DBLCLK};
        SendMessage(dialog.window, WM_NOTIFY, IDC_FOLDERS, reinterpret_cast<LPARAM>(&event));
    }

    // Opens the parents first: for C:\a\b it recurses down to C:\, then opens a, then b. The
    // dialog must be showing the root, and the path must lie below it.
    void WalkTo(const std::string& path) const {
        if (path == root)
            return;
        WalkTo(FolderOf(path));
        DoubleClick(FileNameOf(path));
    }

    void Create(const std::string& name) const {
        dialog.Type(IDC_NEW_NAME, name);
        dialog.Press(IDC_CREATE_FOLDER);
    }

    std::string Path() const { return dialog.Text(IDC_CURRENT_PATH); }

    // The order of these members matters. The folder must exist before the call starts, the call
    // before its dialog can be found, and the dialog before its list.
    const ScratchFolder folder;
    const std::string root = folder.Path().substr(0, 3);
    UserCall<const char*> result{[] { return GetZelDir(nullptr); }};
    const Dialog dialog = WaitForDialog(GetCurrentProcessId(), "Quillex - Browse folder");
    const HWND list = dialog.Control(IDC_FOLDERS);
};

TEST_F(FolderBrowser, WalksFromTheRootOfTheCurrentDrive) {
    EXPECT_EQ(Path(), root);
    EXPECT_EQ(dialog.Text(IDC_DRIVES), root);
    const Names top = Items();
    DoubleClick("nothing");
    DoubleClick(top.at(0));
    EXPECT_EQ(Path(), root + top[0]);
    DoubleClick(up);
    EXPECT_EQ(Path(), root);
    EXPECT_EQ(Items(), top);

    // These go into the scratch folder, and before the walk, since the list is read when a folder
    // is opened. Of the four names only "shown" passes: dotted and hidden folders and plain files
    // are left out.
    for (const char* name : {"shown", ".dotted", "hidden"})
        CreateDirectory(name, nullptr);
    SetFileAttributes("hidden", FILE_ATTRIBUTE_HIDDEN);
    WriteBytes("file", {});
    WalkTo(folder.Path());
    EXPECT_EQ(Items(), (Names{up, "shown"}));

    dialog.Close(IDOK);
    EXPECT_EQ(result.Get(), folder.Path());
}

// Whatever was listed last, a Cancel, by its button or by the caption's close box, chooses nothing.
TEST_F(FolderBrowser, ACancelChoosesNothing) {
    WalkTo(folder.Path());
    dialog.Close(IDCANCEL);
    // Get also makes sure that the first dialog is gone, so that the search below can only find
    // the second.
    EXPECT_STREQ(result.Get(), "");

    UserCall<const char*> again{[] { return GetZelDir(nullptr); }};
    PostMessage(WaitForDialog(GetCurrentProcessId(), "Quillex - Browse folder").window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_STREQ(again.Get(), "");
}

TEST_F(FolderBrowser, ChoosingADriveListsItsRoot) {
    WalkTo(folder.Path());
    const Names drives = DriveRoots();
    // The box lists the drives in the order of DriveRoots, so the last index stands for the last
    // root.
    dialog.Select(IDC_DRIVES, static_cast<int>(drives.size()) - 1);
    EXPECT_EQ(Path(), drives.back());
    EXPECT_NE(Items().at(0), up);
    dialog.Close(IDOK);
    EXPECT_EQ(result.Get(), drives.back());
}

TEST_F(FolderBrowser, CreatesFoldersOnlyInTheOneThatIsListed) {
    WalkTo(folder.Path());
    const std::string longest(99, 'a');
    // The name field holds 99 characters, so "cut" is lost. The new folder is listed but not
    // entered.
    Create(longest + "cut");
    EXPECT_EQ(Items(), (Names{up, longest}));

    DoubleClick(longest);
    Create("new");
    // A name that exists, a name with a path in it and no name at all each bring up the box. From
    // here "..\outside" would land in the scratch folder, where the last check looks for it.
    for (const char* refused : {"new", "..\\outside", ""}) {
        Create(refused);
        const Dialog box = WaitForMessageBox(GetCurrentProcessId());
        EXPECT_EQ(box.Message(), "Directory allready exsist or disk isn't writeable.");
        box.Close(IDYES);
    }
    EXPECT_EQ(Items(), (Names{up, "new"}));
    EXPECT_FALSE(FileExists("outside"));
}

}  // namespace
