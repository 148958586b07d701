// The browser's window: its tree, its list and their layout.

#include <list>

#include "app/resources/dialogs/browser.h"
#include "app/shell/browser/browser.h"
#include "app/shell/browser/folder_tree.h"
#include "app/shell/browser/viewer.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/hand_off.h"
#include "app/shell/frame/messages.h"
#include "common/win/window.h"

namespace {

constexpr char viewerClass[] = "KVVIEWER";
// The window opens maximized; this is the size it returns to when restored.
constexpr Size restoredSize{600, 400};
constexpr int firstTreeWidth = 200;

// A record outlives its window, which may be closed while a reader's message box holds up the build of its thumbnails.
std::list<Viewer> viewers;

// A false result makes WM_CREATE fail, and with it the whole window. The list gets no size here,
// since MsgViewerSize lays it out.
bool CreateViewerChildren(Viewer& viewer) {
    if (!CreateBar(viewer.window, viewer.viewerBarRecord)) {
        ShowNumberedError(MSG_CANNOT_CREATE_WINDOW);
        return false;
    }
    // WS_THICKFRAME on the tree gives it an edge to drag, which serves as the splitter between the
    // panes. LVS_SINGLESEL fits SelectedFileName, which looks up one item.
    constexpr DWORD pane = WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS;
    viewer.tree =
        CreateChild(viewer.window, IDC_VIEWER_TREE, WC_TREEVIEW,
                    pane | WS_THICKFRAME | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS | TVS_SHOWSELALWAYS,
                    {0, barThickness, firstTreeWidth, 0}, "", WS_EX_CLIENTEDGE);
    viewer.list = CreateChild(viewer.window, IDC_VIEWER_LIST, WC_LISTVIEW,
                              pane | LVS_ICON | LVS_AUTOARRANGE | LVS_SORTASCENDING | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                              {}, "", WS_EX_CLIENTEDGE);
    ListView_SetBkColor(viewer.list, GetSysColor(COLOR_MENU));
    ListView_SetTextBkColor(viewer.list, GetSysColor(COLOR_MENU));
    LoadTreeImages(viewer.tree);
    return viewer.tree && viewer.list;
}

LRESULT MsgViewerCreate(HWND window, UINT, WPARAM, LPARAM) {
    // Records of closed windows are cleared out here, except where a build is still running,
    // because that build holds a reference to its record. The container is a list so that adding
    // or removing a record leaves references to the others valid.
    viewers.remove_if([](const Viewer& viewer) { return !viewer.window && !viewer.thumbsBuilding; });
    Viewer& viewer = viewers.emplace_back();
    // Set before the children are made, so that ViewerOf can find the record from then on.
    viewer.window = window;
    return CreateViewerChildren(viewer) ? 0 : -1;
}

LRESULT MsgViewerDestroy(HWND window, UINT, WPARAM, LPARAM) {
    Viewer* const found = ViewerOf(window);
    if (!found)
        return 0;
    Viewer& viewer = *found;
    // A tree view does not free its image list. The children still exist during their parent's
    // WM_DESTROY, so it can be fetched here.
    if (const HIMAGELIST images = TreeView_SetImageList(viewer.tree, nullptr, TVSIL_NORMAL))
        ImageList_Destroy(images);
    // Ends a build that is still running before its next file.
    viewer.stopThumbnails = true;
    return 0;
}

// The last message, after those that the children send as they go.
LRESULT MsgViewerGone(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // From here on ViewerOf no longer finds the record, which stays until the next browser window
    // is created.
    if (Viewer* const viewer = ViewerOf(window))
        viewer->window = nullptr;
    return DefWindowProc(window, message, wparam, lparam);
}

void SetOwner(HWND window, HWND owner) {
    SetWindowLongPtr(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

// Some desktops minimize an owner along with its window, so a hidden window stands in for the frame meanwhile.
void MinimizeAlone(HWND window) {
    // Made on first use and shared by the browser windows after that.
    static const HWND standIn =
        CreateWindow("static", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(window, SW_HIDE);
    SetOwner(window, standIn);
    ShowWindow(window, SW_SHOWMINNOACTIVE);
    // The window was minimized without activating another, so the frame is activated here.
    SetActiveWindow(frameWindow);
}

LRESULT MsgViewerSize(HWND window, UINT, WPARAM, LPARAM) {
    if (IsIconic(window))
        return 0;
    SetOwner(window, frameWindow);
    Viewer* const found = ViewerOf(window);
    if (!found)
        return 0;
    Viewer& viewer = *found;
    const Rect client = ClientRect(window);
    // The tree keeps the width it has now, which may come from dragging, and the list takes the
    // rest: 1000 across with a tree of 200 leaves 800.
    const int treeWidth = WindowRect(viewer.tree).width, height = client.height - barThickness;
    PlaceWindow(viewer.viewerBarRecord.hwnd, {0, 0, client.width, barThickness});
    PlaceWindow(viewer.tree, {0, barThickness, treeWidth, height});
    PlaceWindow(viewer.list, {treeWidth, barThickness, client.width - treeWidth, height});
    // Taken after the tree is placed. OnTreeEvent compares it with the real position, and a stale
    // value would ask for a new layout at each drawing.
    viewer.treeRect = WindowRect(viewer.tree);
    return 0;
}

// The browser then gets out of the picture's way.
void OpenFromViewer(const Viewer& viewer) {
    const std::optional<std::string> name = SelectedFileName(viewer);
    if (!name)
        return;
    const std::string path = viewer.currentFolder + *name;
    // A picture that is already open needs no free slot, as it is just activated.
    if (!SlotOfPath(path) && !FirstFreeSlot())
        return ReportTooManyFiles(viewer.window);
    OpenOrActivate(path);
    // The path has a slot only if the picture did open; otherwise the browser stays in view.
    if (SlotOfPath(path))
        MinimizeAlone(viewer.window);
}

LRESULT OnTreeEvent(Viewer& viewer, const NMTREEVIEW& event) {
    switch (event.hdr.code) {
    // A nonzero result forbids the expansion, hence the negation.
    case TVN_ITEMEXPANDING: return !PrepareExpansion(viewer.tree, event);
    case TVN_SELCHANGED:
        // The item is null when a selection was cleared, and the flag is up when this program made
        // the selection. Neither should start a build.
        if (event.itemNew.hItem && !treeExpanding)
            BrowseFolder(viewer, GetTreeItemPath(viewer.tree, event.itemNew.hItem));
        break;
    // Posted rather than sent, so that the layout waits until the tree has finished drawing.
    case NM_CUSTOMDRAW:
        // The only sign that the user has dragged the tree's frame.
        if (WindowRect(viewer.tree) != viewer.treeRect)
            PostMessage(viewer.window, WM_SIZE, 0, 0);
    }
    return 0;
}

// Notifications are ignored during a build, and before the window is first shown. The zero
// returned then lets the control go on as usual.
LRESULT MsgViewerNotify(HWND window, UINT, WPARAM, LPARAM notification) {
    Viewer* const found = ViewerOf(window);
    if (!found)
        return 0;
    Viewer& viewer = *found;
    const auto& event = *reinterpret_cast<const NMHDR*>(notification);
    if (viewer.thumbsBuilding || !IsWindowVisible(window))
        return 0;
    // Both kinds of event begin with NMHDR. OnTreeEvent reads beyond it just for the codes that
    // carry an NMTREEVIEW.
    if (event.hwndFrom == viewer.tree)
        return OnTreeEvent(viewer, *reinterpret_cast<const NMTREEVIEW*>(notification));
    if (event.hwndFrom == viewer.list && event.code == NM_DBLCLK)
        OpenFromViewer(viewer);
    return 0;
}

constexpr MSD rgmsdViewer[] = {
    {WM_CREATE, MsgViewerCreate},   {WM_SIZE, MsgViewerSize},      {WM_NOTIFY, MsgViewerNotify},
    {WM_DESTROY, MsgViewerDestroy}, {WM_NCDESTROY, MsgViewerGone},
};
constexpr MSDI msdiViewer{rgmsdViewer, edwpWindow};

bool CreateViewerWindow() {
    const HWND window = CreateWindowEx(WS_EX_CLIENTEDGE | WS_EX_APPWINDOW, viewerClass, "Korvelt - Viewer",
                                       WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, restoredSize.width,
                                       restoredSize.height, frameWindow, nullptr, ThisModule(), nullptr);
    if (!window)
        return false;
    ShowWindow(window, SW_SHOWMAXIMIZED);
    // Opens the current drive but selects nothing, so the list stays empty until the user picks a
    // folder.
    if (const Viewer* const viewer = ViewerOf(window))
        FillDriveTree(viewer->tree);
    return true;
}

}  // namespace

// The pointer stays valid while other browsers come and go, until its own record is removed.
Viewer* ViewerOf(HWND window) {
    const auto found = std::ranges::find(viewers, window, &Viewer::window);
    return found == viewers.end() ? nullptr : &*found;
}

// The bar's class is needed as well, because the window creates its bar during WM_CREATE.
bool RegisterViewerClass() {
    return RegisterWindowClass({.name = viewerClass,
                                .procedure = WindowProc<msdiViewer>,
                                .background = SystemBackground(COLOR_WINDOW),
                                .icon = "KVDI_APPICON"}) &&
           RegisterBarClass(viewerBarDesign);
}

LRESULT CmdImagesViewer(HWND owner, WORD, WORD, HWND) {
    if (!CreateViewerWindow())
        ShowMessage(owner, "NO_VIEWERWIN", nullptr, MB_OK);
    return 0;
}
