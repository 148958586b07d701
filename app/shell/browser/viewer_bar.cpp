// The ViewerBar: the browser's buttons, its progress strip and its list of recent folders.

#include "app/resources/artwork/artwork.h"
#include "app/resources/dialogs/browser.h"
#include "app/shell/browser/browser.h"
#include "app/shell/browser/file_operations.h"
#include "app/shell/browser/folder_tree.h"
#include "app/shell/browser/viewer.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// With the position of a recent folder in wparam.
constexpr UINT goToFolderMessage = WM_USER + 4742;

// The positions must match ViewerBarIndex, with separators counted: the one at 3 is why
// deleteFileButton is 4.
constexpr BarButton buttons[] = {
    {"Copy selected image"},   {"Replace selected image"},
    {"Rename selected image"}, separatorButton,
    {"Delete selected image"}, separatorButton,
    {"Viewer options"},        separatorButton,
    {"Stop loading images"},
};

Viewer* ViewerOfBar(HWND bar) {
    return ViewerOf(GetParent(bar));
}

// Entries too short to be a path, such as unused ones, are left out, so the position counts the
// folders kept so far. With "C:\Art\", "" and "D:\" listed, selecting "D:\" gives position 1. A
// folder that is not found selects the first.
void ListRecentFolders(HWND bar, const std::string& selected) {
    constexpr size_t shortestFolder = sizeof "C:\\" - 1;
    // These point into browserFolders, which must not change before the combo box is filled.
    std::vector<const char*> folders;
    int position = 0;
    for (const std::string& folder : browserFolders) {
        if (EqualIgnoringCase(folder, selected))
            position = static_cast<int>(folders.size());
        if (folder.size() >= shortestFolder)
            folders.push_back(folder.c_str());
    }
    FillCombo(bar, IDC_VIEWER_FOLDERS, folders, position);
}

// A folder that is already listed keeps its place. A new one goes to the front and pushes out the
// last.
void RememberFolder(const std::string& folder) {
    if (std::ranges::any_of(browserFolders,
                            [&](const std::string& recent) { return EqualIgnoringCase(recent, folder); }))
        return;
    std::shift_right(browserFolders.begin(), browserFolders.end(), 1);
    browserFolders.front() = folder;
}

// Returns whether a file operation was done, which tells ViewerButton to rebuild the thumbnails.
// Having no selection counts as no change.
bool OperateOnSelectedFile(const Viewer& viewer, int button) {
    const std::optional<std::string> name = SelectedFileName(viewer);
    if (!name) {
        ShowError(MessageOwner(),
                  "You must select which image you want to copy / replace.\n"
                  "To do that you must first select(click on) an image");
        return false;
    }
    const std::string path = viewer.currentFolder + *name;
    switch (button) {
    case copyFileButton: return CopyImageFile(path);
    case moveFileButton: return MoveImageFile(path);
    case renameFileButton: return RenameImageFile(path);
    default: return DeleteImageFile(path);
    }
}

void ViewerButton(BarRecord& bar, int button) {
    Viewer* const found = ViewerOfBar(bar.hwnd);
    if (!found)
        return;
    Viewer& viewer = *found;
    // Handled before the test for a running build, because that is when this button is needed. It
    // just raises a flag, which StopPressed reads before the next file. Other buttons do nothing
    // during a build, as they could change the files being read.
    if (button == stopLoadingButton)
        viewer.stopThumbnails = true;
    if (button == stopLoadingButton || viewer.thumbsBuilding)
        return;
    const bool changed = button == viewerOptionsButton ? AskViewerOptions() : OperateOnSelectedFile(viewer, button);
    // A dialog leaves its owner active, which is the frame.
    SetActiveWindow(viewer.window);
    if (changed)
        RebuildThumbnails(viewer);
}

// The strip and the list share what the buttons leave of the screen's width.
LRESULT MsgViewerBarCreate(HWND bar, UINT, WPARAM, LPARAM) {
    constexpr int left = 224, top = 6, gap = 4, stripHeight = 20, listHeight = 100;
    // On a screen 1024 wide each gets (1024 - 224 - 12) / 2 = 394, so the list starts at 622 and
    // ends at 1016.
    const int width = (screenSize.width - left - 3 * gap) / 2;
    CreateChild(bar, IDC_VIEWER_PROGRESS, "static", WS_VISIBLE | SS_BLACKRECT, {left, top, width, stripHeight}, "",
                WS_EX_CLIENTEDGE);
    // The height of a drop-down combo box includes its opened list.
    const HWND combo = CreateChild(bar, IDC_VIEWER_FOLDERS, "combobox", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                                   {left + width + gap, top, width, listHeight});
    SendMessage(combo, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont.get()), FALSE);
    ListRecentFolders(bar, browserFolders.front());
    return 0;
}

// SelectFolderPath selects with treeExpanding up, so the tree's notification does not start a
// build and BrowseFolder is called here instead. It gets the path as the tree spells it, ending
// with a backslash as currentFolder requires. A folder that no longer exists is not browsed.
LRESULT MsgViewerGoToFolder(HWND bar, UINT, WPARAM position, LPARAM) {
    Viewer* const found = ViewerOfBar(bar);
    if (!found)
        return 0;
    Viewer& viewer = *found;
    const std::string folder = ComboItemText(bar, IDC_VIEWER_FOLDERS, static_cast<int>(position));
    if (!viewer.thumbsBuilding && SelectFolderPath(viewer.tree, folder))
        BrowseFolder(viewer, GetTreeItemPath(viewer.tree, TreeView_GetSelection(viewer.tree)));
    return 0;
}

// The folder is shown after the list has closed.
LRESULT CmdViewerFolderCombo(HWND bar, WORD combo, WORD notification, HWND) {
    // Without a confirmed choice nothing is posted, and the current folder stays.
    if (const std::optional<int> position = ConfirmedSelection(bar, combo, notification))
        PostMessage(bar, goToFolderMessage, *position, 0);
    return 0;
}

constexpr MSD rgmsdViewerBar[] = {{WM_CREATE, MsgViewerBarCreate}, {goToFolderMessage, MsgViewerGoToFolder}};
constexpr CMD rgcmdViewerBar[] = {{IDC_VIEWER_FOLDERS, CmdViewerFolderCombo}};

}  // namespace

// The extern declaration in viewer.h gives this constant external linkage, which the browser's
// window needs to register the class and create the bar.
constexpr BarDesign viewerBarDesign{
    .className = "ViewerBar",
    .childId = IDC_VIEWER_BAR,
    .stripResource = IDB_VIEWERBAR,
    .buttons = buttons,
    .act = ViewerButton,
    .messages = rgmsdViewerBar,
    .commands = rgcmdViewerBar,
};

// A folder without pictures is not remembered, and the combo box keeps its old selection.
void BrowseFolder(Viewer& viewer, const std::string& folder) {
    if (!BuildThumbnails(viewer, folder))
        return;
    RememberFolder(folder);
    ListRecentFolders(viewer.viewerBarRecord.hwnd, folder);
}
