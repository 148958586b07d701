// The one table through which every command of the menus, the keys and the bars finds its handler.
#include "app/imageops/color/color_commands.h"
#include "app/imageops/effects/effect_commands.h"
#include "app/imageops/geometry/geometry_commands.h"
#include "app/imageops/palette/palette_commands.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/pen_commands.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/browser/browser.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/frame_window.h"
#include "app/shell/frame/hand_off.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/image_commands.h"
#include "app/shell/frame/recent_files.h"
#include "app/shell/frame/status_bar.h"
#include "app/shell/frame/window_mode.h"
#include "app/shell/layers/layer_commands.h"
#include "app/shell/options/option_dialogs.h"
#include "app/shell/printing/printing.h"
#include "app/shell/view/view_commands.h"

namespace {

// Starts unchecked in each session. CmdCompileOption is the one place that changes it, and sets
// the check mark along with it.
bool compileOption = false;

// Leaving by command sends the same message as the window's close box, so both go through one
// WM_CLOSE handler. SendMessage returns only after that handler is done, and the window may be
// gone by then, so nothing here may use it afterwards.
LRESULT CmdExit(HWND frame, WORD, WORD, HWND) {
    return SendMessage(frame, WM_CLOSE, 0, 0);
}

LRESULT CmdCompileOption(HWND, WORD command, WORD, HWND) {
    compileOption = !compileOption;
    // The command's id doubles as the menu item's id. For an id that the menu lacks, CheckMenuItem
    // changes nothing and returns -1.
    CheckMenuItem(frameMenu, command, compileOption ? MF_CHECKED : MF_UNCHECKED);
    return 0;
}

// Gives this instance of the template a plain name, so that the table lists it like any other
// handler.
constexpr PFNCMD CmdHelp = CmdShowHelp<HelpTopic::Contents>;

// An entry binds one id, or a range with both ends included, to a handler. Ranges go by the
// numbers of the ids, so a new id numbered inside a range belongs to that range's handler too. A
// handler listed several times tells its commands apart by the id it receives: CmdOpen stands in
// four entries, and CmdSave serves six commands through four. A command added for either therefore
// needs a case in its switch as well, since CmdOpen treats an unknown id as a plain open and
// CmdSave ignores it.
constexpr CMD rgcmdMain[] = {
    // Without a menu item.
    {IDM_HAND_OFF, CmdHandOff},
    {IDM_BATCH_LOG_CLOSED, CmdBatchLogClosed},
    {IDM_ADD_BAR_IMAGE, CmdOpen},
    {IDM_SAVE_BAR_IMAGE, CmdSave},
    {{IDM_COMPILE_IMAGE, IDM_COMPILE_ALL}, CmdSave},
    {IDM_COMPILE_OPTION, CmdCompileOption},

    // File.
    {IDM_NEW, CmdNewImage},
    {IDM_OPEN, CmdOpen},
    {IDM_IMAGES_VIEWER, CmdImagesViewer},
    {IDM_BATCH, CmdOpen},
    {{IDM_SAVE, IDM_SAVE_AS}, CmdSave},
    {IDM_SAVE_SELECTED, CmdSave},
    {IDM_IMAGE_COMPRESSION, CmdImageCompression},
    {IDM_GENERAL_OPTIONS, CmdGeneralOptions},
    {IDM_FILE_ASSOCIATION, CmdFileAssociation},
    {IDM_GRID_OPTIONS, CmdGridOptions},
    {IDM_PRINT, CmdPrint},
    {IDM_PAGE_SETUP, CmdPrintPageSetup},
    {IDM_PRINT_SETUP, CmdPrintSetup},
    {IDM_EXIT, CmdExit},
    {{IDM_RECENT_FIRST, IDM_RECENT_LAST}, CmdRecentFile},

    // Edit.
    {{IDM_UNDO_FORWARD, IDM_UNDO_BACK}, CmdUndo},
    {IDM_CUT, CmdCutClear},
    {IDM_COPY, CmdCopy},
    {IDM_PASTE, CmdPaste},
    {IDM_CLEAR, CmdCutClear},
    {IDM_EMPTY_CLIPBOARD, CmdEmptyClipboard},
    {IDM_PASTE_NEW, CmdPaste},
    {IDM_SELECT_ALL, CmdSelectAll},

    // View.
    {{IDM_ZOOM_FIRST, IDM_ZOOM_LAST}, CmdZoom},
    {IDM_TOOL_BAR, CmdToggleToolBar},
    {IDM_PALETTE_BAR, CmdTogglePaletteBar},
    {IDM_STATUS_BAR, CmdToggleStatusBar},
    {{IDM_STYLE_BAR, IDM_IMAGE_BAR}, CmdTogglePaintImageBar},
    {IDM_TOOL_BRUSH, CmdToggleToolBrush},
    {IDM_IMAGE_INFORMATION, CmdImageInformation},
    {{IDM_RULER, IDM_GRID}, CmdRulerGrid},

    // Colors.
    {IDM_SYSTEM_COLOR_BOX, CmdSystemColorBox},
    {IDM_CUSTOM_PALETTE, CmdCustomPalette},
    {IDM_COLOR_MAP, CmdColorMap},
    {IDM_COLORIZE, CmdColorize},
    {IDM_COUNT_COLORS, CmdCountColors},
    {IDM_LOAD_PALETTE, CmdLoadPalette},
    {IDM_SAVE_PALETTE, CmdSavePalette},
    {IDM_NEGATIVE, CmdNegativeImage},
    {IDM_GRAY, GrayImageBox},
    {{IDM_POLARIZE, IDM_REDUCER}, CmdSliderEffect},
    {IDM_COLOR_ADJUST, CmdColorAdjust},
    {IDM_SWAP_COLORS, CmdSwapColors},
    {{IDM_SEPARATE_RGB, IDM_SEPARATE_COLORS}, CmdSeparateColors},
    {IDM_CONTRAST, CmdSliderEffect},
    {{IDM_DEPTH_1, IDM_DEPTH_24}, CmdColorDepth},

    // Image.
    {IDM_ADD_BORDER, CmdAddBorder},
    {{IDM_BRACKET_BORDER_OUT, IDM_BRACKET_BORDER_IN}, CmdBracketBorder},
    {IDM_RESIZE, CmdResize},
    {{IDM_QUARTER_TURN, IDM_MIRROR}, CmdFlipRotate},
    {IDM_ROTATE_ALL_LAYERS, CmdRotateAllLayers},
    {IDM_ATTACH_SIZE, CmdAttachSize},
    {IDM_COMPARE_IMAGES, CmdCompareImages},
    {IDM_BUTTONIZE, ShowButtonizeDialog},
    {{IDM_ADD_NOISE, IDM_WIND}, CmdSliderEffect},
    {IDM_BLUR, CmdBlur},
    {IDM_BITS_RGB, CmdBitsRgb},
    {{IDM_ROTATE, IDM_CRYSTALIZE}, CmdSliderEffect},
    {{IDM_FILTER_FIRST, IDM_FILTER_LAST}, CmdNamedFilter},
    {IDM_USER_FILTERS, CmdUserFilters},

    // Tools.
    {IDM_SCREEN_CAPTURE, CmdScreenCapture},
    {IDM_ANIMATION, CmdAnimations},
    {IDM_NEW_PEN_DATA, CmdNewPenData},
    {{IDM_OPEN_PEN, IDM_SAVE_AIRBRUSH_AS}, CmdPenAirbrushFile},
    {IDM_USED_PEN_DATA, CmdUsedPenData},

    // Layers.
    {IDM_NEW_LAYER, CmdNewLayer},
    {IDM_INSERT_LAYER, CmdOpen},
    {IDM_DUPLICATE_LAYER, CmdDuplicateLayer},
    {IDM_MERGE_LAYERS, CmdMergeLayers},
    {IDM_DELETE_LAYER, CmdDeleteLayer},
    {IDM_LAYER_BACKGROUND, CmdLayerBackground},

    // Mask.
    {{IDM_NEW_MASK, IDM_CHANGE_MASK}, CmdNewMask},
    {{IDM_CLEAR_MASK, IDM_INVERT_MASK}, CmdMaskOps},
    {IDM_COLOR_MASK, CmdColorMask},
    {IDM_SHOW_MASK, CmdShowMask},

    // Window.
    {IDM_TILE, CmdTile},
    {IDM_CASCADE, CmdCascade},
    {IDM_ARRANGE_ICONS, CmdArrangeIcons},
    {IDM_DUPLICATE, CmdDuplicateWindow},
    {IDM_CLOSE_ALL, CmdCloseAll},
    {{IDM_FULL_SCREEN, IDM_NORMAL_WINDOW}, CmdWindowMode},
    {IDM_FIT_TO_IMAGE, CmdFitToImage},

    // Help.
    {IDM_HELP, CmdHelp},
    {IDM_ABOUT, CmdAbout},
};

}  // namespace

const CMDI cmdiMain{rgcmdMain, edwpFrame};

// Menu choices, accelerator keys and commands sent by the editor's own code all arrive here as
// WM_COMMAND. This makes it the one spot where a stroke can be ended ahead of every handler, and
// the call has to stay before the dispatch.
LRESULT MsgFrameCommand(HWND frame, UINT, WPARAM wparam, LPARAM lparam) {
    // A key can be pressed in the middle of a stroke, which holds on to the layer that the command may replace.
    EndToolCapture();
    // For WM_COMMAND the low word of wparam is the id and the high word the notification code,
    // while lparam holds the control's window, or null for a menu or a key.
    return DispCommand(&cmdiMain, frame, wparam, lparam);
}

// Sent rather than posted, so the handler has finished when this returns. Callers depend on that:
// SaveActiveImage reads the modified flag right after forwarding a pen's save. With a zero high
// word and a zero lparam, the command looks like a menu choice. The handler's result is not passed
// back.
void SendFrameCommand(WORD command) {
    SendMessage(frameWindow, WM_COMMAND, command, 0);
}

// Passes on the id alone, so the frame sees a menu choice whatever control or key began it.
// IDM_CLEAR pressed in a window that lists forwardEditCommands comes here first, is sent to the
// frame, and reaches CmdCutClear through the table above.
LRESULT CmdForwardToFrame(HWND, WORD command, WORD, HWND) {
    SendFrameCommand(command);
    return 0;
}
