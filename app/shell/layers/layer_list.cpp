/*
 * Keeps the layer tree, the percent trackbar and the thumbnail in step with the active image.
 * FillLayerTree rebuilds the tree from the document, and ChooseLayer and SetLayerPercent take the
 * user's changes back into it. Both directions end in showing the active layer's state.
 * SetUpLayerList has to run first, as it gives the trackbar its range and the tree its pictures.
 */
#include "app/shell/layers/layer_list.h"

#include <commctrl.h>

#include "app/imageops/preview/picture_pane.h"
#include "app/paint/selection/floating.h"
#include "app/paint/toolbrush/pages.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/resources/artwork/artwork.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "app/shell/frame/tree_images.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

// In the order in which CreateLayerImageList adds the bitmaps.
enum ItemImage { normalImage, selectedImage };

// Up while the tree is filled, which notifies just as a choice does.
bool fillingTree = false;

HWND LayerTree() {
    return GetDlgItem(toolBrushWindow, layerTreeId);
}

// The list lasts as long as the editor.
void CreateLayerImageList() {
    constexpr int side = 14;
    SetTreeImages(LayerTree(), side, {MAKEINTRESOURCE(IDB_LAYER), MAKEINTRESOURCE(IDB_LAYER_SELECTED)});
}

std::string ItemText(int layer) {
    const int number = layer + 1;
    // The first layer at 100 percent reads "L1,    100%". From L10 on, two spaces fewer make up
    // for the second digit.
    return Format(number < 10 ? "L%d,    %d%%" : "L%d,  %d%%", number, ActiveSlot().layers[layer].layerPercent);
}

HTREEITEM AppendItem(int layer) {
    std::string text = ItemText(layer);
    TVINSERTSTRUCT insertion{.hParent = TVI_ROOT, .hInsertAfter = TVI_LAST};
    // The tree copies the text, so the local string may go. lParam carries the layer's index,
    // counted from 0, while the text counts from 1.
    insertion.item = {
        .mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
        .pszText = text.data(),
        .iImage = normalImage,
        .iSelectedImage = selectedImage,
        .lParam = layer,
    };
    return TreeView_InsertItem(LayerTree(), &insertion);
}

// Writes to the selected item, so the tree's selection must be the active layer.
void UpdateLayerItemText() {
    std::string text = ItemText(ActiveSlot().activeLayer);
    const TVITEM item{.mask = TVIF_TEXT, .hItem = TreeView_GetSelection(LayerTree()), .pszText = text.data()};
    SendMessage(LayerTree(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void ShowActiveLayer() {
    SetTrackbarPosition(toolBrushWindow, layerPercentTrackbarId, HasImage() ? ActiveLayer().layerPercent : 0);
    PaintLayerThumb();
}

}  // namespace

void SetUpLayerList() {
    constexpr int page = 2;
    SetUpTrackbar(toolBrushWindow, layerPercentTrackbarId, {0, 100}, 0);
    SendDlgItemMessage(toolBrushWindow, layerPercentTrackbarId, TBM_SETPAGESIZE, 0, page);
    CreateLayerImageList();
}

void FillLayerTree() {
    // The list can be asked for while its tab's window does not exist.
    if (!LayerTree())
        return;
    // Deleting and selecting items send selection notices. Without the guard, ChooseLayer could
    // change activeLayer in the middle of the loop.
    const BusyGuard filling(fillingTree);
    SendMessage(LayerTree(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    for (int layer = 0; layer < ActiveSlot().layerCount; ++layer)
        if (const HTREEITEM item = AppendItem(layer); layer == ActiveSlot().activeLayer)
            SendMessage(LayerTree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    ShowActiveLayer();
}

void PaintLayerThumb() {
    RedrawToolBrushControl(layerThumbId);
}

void DrawLayerThumb(HWND pane) {
    // Without a true-colour image there is no layer picture to show, so the pane is filled with
    // the dark brush.
    if (ActiveSlot().IsTrueColor())
        PaintSqueezedPicture(pane, ActiveLayer().picture.dib, darkBrush.get());
    else
        FillArea(WindowDC(pane), ClientRect(pane), darkBrush.get());
}

void ChooseLayer(LPARAM index) {
    if (fillingTree || index < 0 || index >= ActiveSlot().layerCount)
        return;
    // Has to be there before activeLayer changes, and lasts until the new layer is shown.
    const SelectionPause pause;
    ActiveSlot().activeLayer = static_cast<int>(index);
    ShowActiveLayer();
}

void SetLayerPercent(int percent) {
    if (!HasImage())
        return ShowActiveLayer();
    ActiveLayer().layerPercent = percent;
    UpdateLayerItemText();
    ShowEdit();
}
