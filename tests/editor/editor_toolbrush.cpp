// The driver's use of the ToolBrush window.

#include <windows.h>

#include <commctrl.h>

#include "app/resources/dialogs/layers.h"
#include "tests/editor/editor.h"

void EditorTest::ShowTab(ToolBrushTab tab) {
    // TCM_SETCURFOCUS makes the control notify its parent of the change, which TCM_SETCURSEL would
    // not do, so the page follows the tab.
    Deliver(ToolBrushWindow().Control(tabControlId), TCM_SETCURFOCUS, static_cast<WPARAM>(tab));
}

void EditorTest::SetSolidBrush(int size) {
    for (int id : {opacityEditId, hardnessEditId, intensityEditId})
        ToolBrushWindow().Type(id, "100");
    ToolBrushWindow().Type(sizeEditId, std::to_string(size));
}

void EditorTest::ChooseLayer(int index) {
    const HWND tree = ToolBrushWindow().Control(layerTreeId);
    HTREEITEM item = TreeView_GetRoot(tree);
    // Index 0 is the first item at the root. Walking past the last sibling leaves a null item,
    // which the assertion below reports before anything is selected.
    for (; index > 0; --index)
        item = TreeView_GetNextSibling(tree, item);
    ASSERT_TRUE(item) << "the list has no such layer";
    Deliver(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

void EditorTest::AddColoredLayer(int rgb, int percent) {
    const Dialog dialog = Ask(IDM_NEW_LAYER, "New Layer");
    dialog.Press(IDC_NEWLAYER_CUSTOM);
    AnswerColorBox(rgb);
    dialog.Close();
    // The new layer is looked for at the end of the list, so count - 1 is its index. It must be
    // selected before the trackbar is moved, or the percentage would go to another layer.
    ChooseLayer(TreeView_GetCount(ToolBrushWindow().Control(layerTreeId)) - 1);
    ToolBrushWindow().Slide(layerPercentTrackbarId, percent);
}
