/*
 * Builds a masked image list from bitmap resources and gives it to a tree view, in the order of
 * the names, which is how items refer to the pictures.
 */
#include "app/shell/frame/tree_images.h"

#include <commctrl.h>

#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "common/win/guards.h"
#include "common/win/window.h"

void SetTreeImages(HWND tree, int side, std::initializer_list<const char*> bitmaps) {
    constexpr COLORREF transparent = RGB(255, 255, 255);
    const int count = static_cast<int>(bitmaps.size());
    const HIMAGELIST images = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, count, 0);
    for (const char* name : bitmaps)
        ImageList_AddMasked(images, GdiObject<HBITMAP>(LoadBitmap(ThisModule(), name)).get(), transparent);
    // One count covers each failure, as a bitmap that was not added, or a list that was not
    // created, leaves it short.
    if (ImageList_GetImageCount(images) < count) {
        ImageList_Destroy(images);
        return ShowError(MessageOwner(), "Unable to create a image list");
    }
    SendMessage(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
}
