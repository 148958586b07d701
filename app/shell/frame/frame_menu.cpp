// Which items of the frame's menu are enabled and checked, and what the status bar says about them.
#include "app/imageops/geometry/geometry_commands.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/frame_window.h"
#include "app/shell/frame/status_bar.h"
#include "app/shell/frame/window_mode.h"
#include "app/shell/view/view_options.h"
#include "common/win/text.h"

namespace {

// Commands that need an open image. The ranges include both ends and follow the numbers of the
// ids, not the order of the menu, so an id added between two ends is enabled and grayed with them.
constexpr CommandIds imageCommands[] = {
    {IDM_SAVE, IDM_SAVE_AS},
    {IDM_PRINT, IDM_PRINT_SETUP},
    IDM_SELECT_ALL,
    {IDM_ZOOM_FIRST, IDM_ZOOM_LAST},
    {IDM_IMAGE_INFORMATION, IDM_GRID},
    {IDM_SYSTEM_COLOR_BOX, IDM_GRAY},
    {IDM_COLOR_ADJUST, IDM_SEPARATE_COLORS},
    {IDM_ADD_BORDER, IDM_ATTACH_SIZE},
    IDM_BUTTONIZE,
    {IDM_ROTATE, IDM_CRYSTALIZE},
    IDM_ANIMATION,
    {IDM_NEW_MASK, IDM_SHOW_MASK},
    {IDM_TILE, IDM_CLOSE_ALL},
    IDM_FIT_TO_IMAGE,
};

// Commands that need an active image of 24 bits.
constexpr CommandIds trueColorCommands[] = {
    {IDM_POLARIZE, IDM_REDUCER},           IDM_CONTRAST,
    {IDM_ADD_NOISE, IDM_BITS_RGB},         {IDM_FILTER_FIRST, IDM_USER_FILTERS},
    {IDM_NEW_LAYER, IDM_LAYER_BACKGROUND},
};

void Enable(CommandIds ids, bool enable) {
    // Not every number in a range needs a menu item: EnableMenuItem returns -1 for a missing one
    // and changes nothing.
    for (UINT id = ids.first; id <= ids.last; ++id)
        EnableMenuItem(frameMenu, id, enable ? MF_ENABLED : MF_GRAYED);
}

void Check(UINT id, bool check) {
    CheckMenuItem(frameMenu, id, check ? MF_CHECKED : MF_UNCHECKED);
}

void EnableImageItems() {
    const Slot& slot = ActiveSlot();
    for (CommandIds ids : imageCommands)
        Enable(ids, HasImage());
    for (CommandIds ids : trueColorCommands)
        Enable(ids, slot.IsTrueColor());

    // The depth that the image already has is grayed. With an 8-bit image, IDM_DEPTH_8 is off and
    // the other three are on. Without an image all four are off.
    Enable(IDM_DEPTH_1, HasImage() && slot.slotBpp != 1);
    Enable(IDM_DEPTH_4, HasImage() && slot.slotBpp != 4);
    Enable(IDM_DEPTH_8, HasImage() && slot.slotBpp != 8);
    Enable(IDM_DEPTH_24, HasImage() && slot.slotBpp != 24);
    // A pen and an airbrush each have their own save commands, which are enabled only for an image
    // of that kind.
    Enable({IDM_SAVE_PEN, IDM_SAVE_PEN_AS}, slot.slotKind == SlotKind::Pen);
    Enable({IDM_SAVE_AIRBRUSH, IDM_SAVE_AIRBRUSH_AS}, slot.slotKind == SlotKind::Airbrush);
}

void EnableEditItems() {
    Enable(IDM_UNDO_FORWARD, CanUndoForward());
    Enable(IDM_UNDO_BACK, CanUndoBack());
    // These four act on the floating selection and are grayed when nothing floats.
    for (WORD id : {IDM_SAVE_SELECTED, IDM_CUT, IDM_COPY, IDM_CLEAR})
        Enable(id, floatActive());

    // The clipboard is asked once for both lines below. Pasting into an image also needs an open
    // one, while IDM_PASTE_NEW needs only the picture.
    const bool pictureOnClipboard = PictureOnClipboard();
    Enable(IDM_PASTE, pictureOnClipboard && HasImage());
    Enable({IDM_EMPTY_CLIPBOARD, IDM_PASTE_NEW}, pictureOnClipboard);
}

void CheckItems() {
    Check(IDM_TOOL_BAR, IsBarShown(toolBarIndex));
    Check(IDM_PALETTE_BAR, IsBarShown(paletteBarIndex));
    Check(IDM_STYLE_BAR, IsBarShown(styleBarIndex));
    Check(IDM_IMAGE_BAR, IsBarShown(imageBarIndex));
    Check(IDM_TOOL_BRUSH, toolBrushShown);
    Check(IDM_STATUS_BAR, statusBarShown);
    Check(IDM_RULER, rulersShown);
    Check(IDM_GRID, gridShown);
    Check(IDM_ROTATE_ALL_LAYERS, rotateAllLayers);
    // The three modes behave like radio buttons: each pass checks the item that equals windowMode
    // and clears the others.
    for (WORD mode : {IDM_NORMAL_WINDOW, IDM_STAY_ON_TOP, IDM_FULL_SCREEN})
        Check(mode, mode == windowMode);
    // Without an image these three items keep the marks they had last.
    if (HasImage()) {
        Check(IDM_PAINTING_MASK, maskPaintAdd);
        Check(IDM_CLEARING_MASK, !maskPaintAdd);
        Check(IDM_SHOW_MASK, ActiveSlot().showMask);
    }
}

}  // namespace

// The items are brought up to date when the menu is about to be used, so code that changes the
// state behind them need not touch the menu. Keys profit too: TranslateAccelerator has the menu
// initialized before it sends a command, and sends none for a grayed item. Any other menu, such as
// a context menu, is left alone, and 1 reports the message as not handled.
LRESULT MsgFrameInitMenu(HWND, UINT, WPARAM menu, LPARAM) {
    if (reinterpret_cast<HMENU>(menu) != frameMenu)
        return 1;
    EnableImageItems();
    EnableEditItems();
    CheckItems();
    return 0;
}

LRESULT MsgMenuSelect(HWND, UINT, WPARAM wparam, LPARAM) {
    // A menu that closes reports every flag. A submenu reports its position, which is no command's id.
    const WORD flags = HIWORD(wparam);
    // The separator test has to come first. A closing menu reports flags of 0xFFFF, which contain
    // MF_POPUP as well, and would otherwise blank the text instead of restoring the idle one. Only
    // a plain item gets as far as LoadText, where its id serves as the id of its help text.
    SetStatusText(StatusPart::Message, flags & MF_SEPARATOR ? "Korvelt"
                                       : flags & MF_POPUP   ? ""
                                                            : LoadText(LOWORD(wparam)));
    return 0;
}
