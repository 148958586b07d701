// Fills a browser's list view with the thumbnails of a folder.

#include <windows.h>

#include <commctrl.h>

#include "app/resources/dialogs/browser.h"
#include "app/shell/browser/browser.h"
#include "app/shell/browser/thumbnail.h"
#include "app/shell/browser/viewer.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/files/image_files.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/status_bar.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr size_t mostThumbnails = 9999;

// The order of the names matters later: a file's position here is also the number of its image.
std::vector<std::string> ImageFilesIn(const std::string& folder) {
    std::vector<std::string> names = FilesIn(folder);
    std::erase_if(names, [](const std::string& name) {
        return name.starts_with('.') || FormatFromExtension(name) == FormatId::Unknown;
    });
    // The minimum keeps resize from padding a short list with empty names.
    names.resize(std::min(names.size(), mostThumbnails));
    return names;
}

// A file that cannot be loaded shows the stop picture, and a bare cell if that fails too. An empty
// cell in the result therefore means a lack of memory, not a bad file.
Thumbnail ThumbnailOf(const std::string& path) {
    Dib picture = LoadImageAs24(path, FormatFromExtension(path)).dib;
    if (!picture)
        picture = LoadImageAs24(JoinPath(programFolder, "stop.kbm"), FormatId::Bmp).dib;
    return ScaleToThumbnail(picture ? picture.Pixels() : PixelView{}, thumbSize);
}

// The image list copies the bitmap, so the bitmap can be freed on return.
bool AddImage(HIMAGELIST images, HWND list, const Dib& cell) {
    const WindowDC dc(list);
    const SelectedPalette palette(dc, screenBpp <= 8 ? halftonePalette.get() : nullptr, true);
    const GdiObject<HBITMAP> bitmap(
        CreateDIBitmap(dc, &cell.header, CBM_INIT, cell.bits.data(), cell.header.Info(), DIB_RGB_COLORS));
    return bitmap && ImageList_Add(images, bitmap.get(), nullptr) >= 0;
}

// Only the bar gets its mouse messages, so no other command can start in the middle of the build.
bool StopPressed(Viewer& viewer) {
    // PeekMessage also yields messages of the bar's children. Those are removed but not
    // dispatched, so the list of folders does not react during a build.
    for (MSG message; PeekMessage(&message, viewer.viewerBarRecord.hwnd, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE);)
        if (message.hwnd == viewer.viewerBarRecord.hwnd)
            DispatchMessage(&message);
    return viewer.stopThumbnails;
}

// Returns a caption for each image that it has added, which is for each file unless it was stopped or has failed.
std::vector<std::string> LoadThumbnails(Viewer& viewer, const std::string& folder, std::span<const std::string> names,
                                        HIMAGELIST images) {
    constexpr COLORREF green = RGB(0, 255, 128);
    const HWND bar = viewer.viewerBarRecord.hwnd;
    const WaitCursor wait(bar);
    WindowProgressBegin(GetDlgItem(bar, IDC_VIEWER_PROGRESS), static_cast<int>(names.size()), green);
    // Runs on the early exits from the loop as well.
    const ScopeExit endProgress = [] { WindowProgressEnd(); };

    std::vector<std::string> captions;
    // A stop from an earlier build would otherwise end this one at once.
    viewer.stopThumbnails = false;
    for (const std::string& name : names) {
        if (StopPressed(viewer))
            break;
        WindowProgressStep();
        const Thumbnail thumbnail = ThumbnailOf(folder + name);
        if (!thumbnail.cell)
            ShowError(MessageOwner(), "Not enough memory");
        if (!thumbnail.cell || !AddImage(images, viewer.list, thumbnail.cell))
            break;
        // Added after its image, so that caption and image keep the same number.
        captions.push_back(Format("%s  [1:%d]", name.c_str(), thumbnail.thumbScale));
    }
    return captions;
}

// The list view sorts by caption, so an item's final position can differ from the one asked for
// here. The image number is what still ties it to its file.
void ListInsertThumbnail(HWND list, int image, std::string caption) {
    const LVITEM item{.mask = LVIF_TEXT | LVIF_IMAGE, .iItem = image, .pszText = caption.data(), .iImage = image};
    ListView_InsertItem(list, &item);
}

void ShowThumbnails(HWND list, HIMAGELIST images, std::span<const std::string> captions) {
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    // The control hands back the list it used before, which has no other owner and would leak.
    if (const HIMAGELIST previous = ListView_SetImageList(list, images, LVSIL_NORMAL))
        ImageList_Destroy(previous);
    for (int image = 0; image < std::ssize(captions); ++image)
        ListInsertThumbnail(list, image, captions[image]);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    ListView_Arrange(list, LVA_DEFAULT);
}

}  // namespace

// Takes the folder's names, builds an image list from them and then swaps the list view's
// contents. A build that was stopped still counts as done and shows the images it got to. The two
// early returns come before anything on the screen is touched.
bool BuildThumbnails(Viewer& viewer, const std::string& folder) {
    const std::vector<std::string> names = ImageFilesIn(folder);
    if (names.empty())
        return false;
    const HIMAGELIST images = ImageList_Create(thumbSize.width, thumbSize.height,
                                               screenBpp > 8 ? ILC_COLOR24 : ILC_COLORDDB, std::ssize(names), 1);
    if (!images) {
        ShowError(MessageOwner(), "Can't create image list");
        return false;
    }

    // While this is up, the browser's window ignores notifications and its bar obeys nothing but
    // the stop button.
    const BusyGuard building(viewer.thumbsBuilding);
    // Remembered because a disabled window loses the focus.
    const bool treeHadFocus = GetFocus() == viewer.tree;
    EnableWindow(viewer.tree, FALSE);
    ListView_DeleteAllItems(viewer.list);
    // Painted now, since the loading loop handles no paint messages.
    RedrawWindow(viewer.window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ShowThumbnails(viewer.list, images, LoadThumbnails(viewer, folder, names, images));
    viewer.currentFolder = folder;
    // After a stop there are more names than images, but the images belong to the first names, so
    // the numbers still agree.
    viewer.fileNames = names;
    EnableWindow(viewer.tree, TRUE);
    // The user may have gone to another window meanwhile, whose focus must not be taken.
    if (treeHadFocus && GetActiveWindow() == viewer.window)
        SetFocus(viewer.tree);
    return true;
}

// A build fails when the last picture has been moved or deleted, and the old thumbnails must then
// go. Before a first folder has been shown there is nothing to rebuild.
void RebuildThumbnails(Viewer& viewer) {
    if (!viewer.currentFolder.empty() && !BuildThumbnails(viewer, viewer.currentFolder))
        ListView_DeleteAllItems(viewer.list);
}

std::optional<std::string> SelectedFileName(const Viewer& viewer) {
    LVITEM item{.mask = LVIF_IMAGE, .iItem = ListView_GetNextItem(viewer.list, -1, LVNI_SELECTED)};
    if (item.iItem < 0 || !ListView_GetItem(viewer.list, &item))
        return std::nullopt;
    // Looked up by image number, not by position, because the list is sorted.
    return viewer.fileNames[item.iImage];
}
