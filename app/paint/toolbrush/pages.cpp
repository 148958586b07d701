/*
 * Builds the ToolBrush window's controls from a table and switches pages by showing and hiding
 * them. Rows of the control and label tables carry page bits; the tab, the tool and the mask mode
 * give the bits to show, and a row is seen when the two share one. Controls are child windows,
 * while the labels and the frame are painted on the window itself. CreateToolBrushControls
 * therefore runs first, once the window and uiFont exist, and ShowCurrentPage has to follow a
 * change of tab, tool or mask mode so that both halves agree.
 */
#include "app/paint/toolbrush/pages.h"

#include <commctrl.h>

#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

// What is seen together. The Tools tab has a page for each tool.
enum Page : unsigned {
    // A bit of its own and not the union of the others. ShowCurrentPage adds it to whatever else
    // is shown.
    everyPage = 1 << 0,
    brushPage = 1 << 1,
    layersPage = 1 << 2,
    eyePage = 1 << 3,
    zoomPage = 1 << 4,
    penPage = 1 << 5,
    shapesPage = 1 << 6,
    fillPage = 1 << 7,
    airbrushPage = 1 << 8,
    selectionPage = 1 << 9,
    cropPage = 1 << 10,
    colorRegionPage = 1 << 11,
    maskPage = 1 << 12,
};

struct ControlKind {
    const char* className;
    DWORD style;
    DWORD extendedStyle = 0;
};

// The roll-up button lies inside the tab control's rectangle, and clipping siblings stops the tabs
// from painting over it.
constexpr ControlKind tabs{WC_TABCONTROL, WS_CLIPSIBLINGS};
// For a drop-down list the height given at creation includes the opened list, so the 104 in the
// table is not the height of the closed box. CBS_NOINTEGRALHEIGHT keeps that height from being
// trimmed to whole rows.
constexpr ControlKind list{WC_COMBOBOX, CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT | WS_VSCROLL};
constexpr ControlKind shortList{WC_COMBOBOX, CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT};
constexpr ControlKind trackbar{TRACKBAR_CLASS, TBS_NOTICKS};
constexpr ControlKind edit{WC_EDIT, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
constexpr ControlKind button{WC_BUTTON, BS_PUSHBUTTON};
constexpr ControlKind defaultButton{WC_BUTTON, BS_DEFPUSHBUTTON};
// Owner-drawn, so the parent window is asked through WM_DRAWITEM to paint it. The same holds for
// pane.
constexpr ControlKind iconButton{WC_BUTTON, BS_OWNERDRAW};
constexpr ControlKind radio{WC_BUTTON, BS_AUTORADIOBUTTON};
constexpr ControlKind pane{WC_STATIC, SS_OWNERDRAW, WS_EX_CLIENTEDGE};
constexpr ControlKind tree{WC_TREEVIEW, TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};

struct Control {
    unsigned pages;
    ToolBrushControl id;
    // Only a reference, so the kind must live as long as the table. The constants above do; a
    // temporary would not.
    const ControlKind& kind;
    Rect place;
    const char* text = "";
};

// One row makes one window. A control needed on two pages gets both bits, as fillStyleListId does,
// and not a second row, because GetDlgItem finds only one window for an id. Places are in the
// window's client coordinates.
constexpr Control controls[] = {
    // The button comes first to lie on top of the tabs.
    {everyPage, rollUpButtonId, iconButton, {190, 1, 18, 17}},
    {everyPage, tabControlId, tabs, {2, 0, 210, 21}},

    {zoomPage, zoomListId, list, {66, 110, 90, 104}},
    {penPage, paintUsingListId, list, {66, 70, 90, 104}},
    {penPage, cursorAnchorListId, list, {66, 110, 90, 104}},
    {shapesPage, objectPropertiesButtonId, defaultButton, {32, 40, 150, 22}, "Drawing Object propertis"},
    {shapesPage, shapeListId, shortList, {66, 80, 90, 104}},
    {shapesPage, filledListId, list, {66, 118, 90, 104}},
    {shapesPage, drawPositionListId, list, {66, 160, 90, 104}},
    {fillPage | colorRegionPage, fillStyleListId, list, {66, 110, 90, 104}},
    {airbrushPage, paperTextureListId, list, {66, 110, 90, 104}},
    {selectionPage, selectionTypeListId, list, {14, 70, 80, 104}},
    {selectionPage, deformKindListId, list, {116, 70, 86, 104}},
    {selectionPage, degreesTrackbarId, trackbar, {14, 110, 182, 28}},
    {selectionPage, fadeTrackbarId, trackbar, {14, 156, 182, 28}},
    {selectionPage, undoDeformButtonId, button, {29, 194, 70, 20}, "Undo"},
    {selectionPage, updateDeformButtonId, button, {112, 194, 70, 20}, "Update"},
    {cropPage, cropButtonId, defaultButton, {16, 110, 180, 24}, "Crop"},
    {maskPage, addMaskRadioId, radio, {40, 190, 70, 20}, "Add Mask"},
    {maskPage, clearMaskRadioId, radio, {114, 190, 73, 20}, "Clear Mask"},

    {brushPage, openPresetButtonId, iconButton, {8, 24, 24, 22}},
    {brushPage, savePresetButtonId, iconButton, {38, 24, 24, 22}},
    {brushPage, brushPreviewId, pane, {5, 45, 106, 106}},
    {brushPage, brushStyleListId, list, {114, 60, 90, 104}},
    {brushPage, brushFunctionListId, list, {114, 94, 90, 104}},
    {brushPage, sizeTrackbarId, trackbar, {8, 163, 64, 22}},
    {brushPage, sizeEditId, edit, {73, 163, 26, 21}, "100"},
    {brushPage, opacityTrackbarId, trackbar, {8, 197, 64, 22}},
    {brushPage, opacityEditId, edit, {73, 197, 26, 21}, "100"},
    {brushPage, hardnessTrackbarId, trackbar, {113, 163, 64, 22}},
    {brushPage, hardnessEditId, edit, {179, 163, 26, 21}, "100"},
    {brushPage, intensityTrackbarId, trackbar, {113, 197, 64, 22}},
    {brushPage, intensityEditId, edit, {179, 197, 26, 21}, "100"},
    {brushPage, stepTrackbarId, trackbar, {113, 128, 64, 22}},
    {brushPage, stepEditId, edit, {179, 128, 26, 21}, "100"},

    {layersPage, newLayerButtonId, button, {10, 25, 40, 20}, "New"},
    {layersPage, insertLayerButtonId, button, {60, 25, 40, 20}, "Insert"},
    {layersPage, layerBackButtonId, button, {110, 25, 40, 20}, "Back"},
    {layersPage, deleteLayerButtonId, button, {160, 25, 40, 20}, "Delete"},
    {layersPage, layerThumbId, pane, {5, 45, 100, 100}},
    {layersPage, layerTreeId, tree, {106, 46, 100, 98}},
    {layersPage, layerPercentTrackbarId, trackbar, {5, 148, 200, 28}},

    {eyePage, loupeId, pane, {6, 30, 184, 184}},
    {eyePage, eyeLockButtonId, button, {190, 50, 18, 18}, "#"},
    {eyePage, eyeZoomInButtonId, button, {190, 98, 18, 18}, "+"},
    {eyePage, eyeZoomOutButtonId, button, {190, 122, 18, 18}, "--"},
};

struct Label {
    Page page;
    Point at;
    const char* text;
};

// Labels are tied to their controls only by position, so moving a control means moving its label
// too: "Paint Using" at y 57 stands over the list at y 70. Fill and colour region share a list but
// not its label, which is why they are separate pages.
constexpr Label labels[] = {
    {zoomPage, {80, 95}, "Zoom Image"},
    {penPage, {80, 57}, "Paint Using"},
    {penPage, {74, 97}, "Cursor Position"},
    {shapesPage, {90, 66}, "Shape"},
    {shapesPage, {92, 104}, "Brush"},
    {shapesPage, {70, 143}, "Drawing position"},
    {fillPage, {86, 95}, "Fill Style"},
    {colorRegionPage, {81, 95}, "Wind Style"},
    {airbrushPage, {77, 95}, "Paper Texture"},
    {selectionPage, {20, 55}, "Selection Type"},
    {selectionPage, {128, 55}, "Deformations"},
    {selectionPage, {53, 95}, "Deformations Degrees"},
    {selectionPage, {58, 141}, "Sensity Background"},
    {brushPage, {124, 47}, "Brush Style"},
    {brushPage, {118, 81}, "Brush Function"},
    {brushPage, {135, 115}, "Step"},
    {brushPage, {28, 150}, "Size"},
    {brushPage, {14, 184}, "Occupacity"},
    {brushPage, {125, 150}, "Hardness"},
    {brushPage, {130, 184}, "Sensity"},
};

// Gives the bits for currentTool, and zero for a tool without options, which leaves the tab
// nothing but the tabs and the roll-up button.
unsigned ToolPages() {
    // Page{} has no bits set, so it adds nothing outside mask mode. With the pen in mask mode the
    // result is 32 | 4096 = 4128, which shows the pen's lists and the two mask radio buttons
    // together.
    const unsigned maskChoice = maskPaintMode ? maskPage : Page{};
    switch (currentTool) {
    case Tool::Zoom: return zoomPage;
    case Tool::Pen: return penPage | maskChoice;
    case Tool::Shapes: return shapesPage | maskChoice;
    case Tool::Fill: return fillPage | maskChoice;
    case Tool::Airbrush: return airbrushPage;
    case Tool::Selection:
    case Tool::ImageMode: return selectionPage;
    case Tool::Crop: return cropPage;
    case Tool::ColorRegion: return colorRegionPage;
    default: return 0;
    }
}

// The tab is looked at first, so the tool matters only on the Tools tab, which is the default
// case.
unsigned CurrentPages() {
    switch (toolBrushTab) {
    case ToolBrushTab::Brush: return brushPage;
    case ToolBrushTab::Layers: return layersPage;
    case ToolBrushTab::Eye: return eyePage;
    default: return ToolPages();
    }
}

// Light strips at the top and left and dark ones at the right and bottom make the page look
// raised. The dark strips are drawn last and so own the corners they share with the light ones.
// The right strip covers x 209 and 210, just inside the edge at 211.
void PaintPageFrame(HDC dc) {
    constexpr Rect outer = Rect::FromEdges(1, 20, 211, 223);
    constexpr int line = 2;
    FillArea(dc, {outer.x, outer.y, outer.width, line}, sysColors.highlight);
    FillArea(dc, {outer.x, outer.y, line, outer.height}, sysColors.highlight);
    FillArea(dc, {outer.Right() - line, outer.y, line, outer.height}, sysColors.shadow);
    FillArea(dc, {outer.x, outer.Bottom() - line, outer.width, line}, sysColors.shadow);
}

}  // namespace

void CreateToolBrushControls() {
    for (const auto& [pages, id, kind, place, text] : controls) {
        // Tests for equality and not for a shared bit, so only rows that belong to everyPage alone
        // start out visible.
        const DWORD style = kind.style | (pages == everyPage ? WS_VISIBLE : 0);
        const HWND control = CreateChild(toolBrushWindow, id, kind.className, style, place, text, kind.extendedStyle);
        // A new control uses the system font until it is told otherwise. It doesn't take ownership
        // of the font, so uiFont must outlive the controls.
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont.get()), FALSE);
    }
}

void ShowCurrentPage() {
    const unsigned shown = CurrentPages() | everyPage;
    // Goes through the whole table and sets each control to shown or hidden, so the page that was
    // up before need not be remembered.
    for (const Control& control : controls)
        ShowControls(toolBrushWindow, {control.id}, control.pages & shown);
    // Hiding controls doesn't remove painted text, so the window is erased as well to clear the
    // old page's labels.
    InvalidateRect(toolBrushWindow, nullptr, TRUE);
}

void PaintCurrentPage(HDC dc) {
    PaintPageFrame(dc);
    // Without an image the tool labels are left out, but the frame is already painted. The other
    // tabs draw their labels regardless.
    if (toolBrushTab == ToolBrushTab::Tools && !HasImage())
        return;
    for (const Label& label : labels)
        if (label.page & CurrentPages())
            DrawLabel(dc, label.at, label.text, uiFont.get(), sysColors.darkShadow);
}

void RedrawToolBrushControl(ToolBrushControl id) {
    // GetDlgItem gives null while the window or the control doesn't exist, so this may be called
    // at any time. The control is redrawn without erasing first, which avoids flicker.
    if (const HWND control = GetDlgItem(toolBrushWindow, id))
        InvalidateRect(control, nullptr, FALSE);
}
