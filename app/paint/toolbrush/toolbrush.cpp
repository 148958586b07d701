/*
 * Runs the ToolBrush window: creates it, draws its buttons and panes, rolls it up and down, and
 * routes its messages through two tables to handlers that mostly pass the work on to the tabs. The
 * class must be registered before the window is created, and WM_CREATE then fills the controls and
 * shows the state of the current tool. toolBrushRollUp holds the user's choice that the window may
 * roll up, while toolBrushRolled tells whether it is down to its caption right now.
 * ShowToolControls ties the window to the editor by deriving toolSlot from currentTool before the
 * tabs are refreshed.
 */
#include "app/paint/toolbrush/toolbrush.h"

#include <commctrl.h>

#include "app/paint/brush/tool_settings.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/tabs.h"
#include "app/paint/tools/rectangle_dialog.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/layers/layer_list.h"
#include "common/win/window.h"

namespace {

constexpr char toolBrushClass[] = "ToolBrush";
// SwitchToolBrushTab casts the index of a title straight to ToolBrushTab, so the titles must keep
// the order of that enum.
constexpr const char* tabTitles[] = {"Tools", "Brush", "Layers", "Eye"};

// How much of the window is seen below its caption.
enum BodyHeight { captionOnly = 0, tabsOnly = 22, wholeBody = 226 };

bool toolBrushRolled = false;

// The caption's height is read at each call because it can change with the system's settings. With
// a toolCaption of 20, wholeBody gives 218 by 246.
Size WindowSize(BodyHeight body) {
    constexpr int width = 218;
    return {width, childFrameMetrics.toolCaption + body};
}

// tabsOnly does not count as rolled. After a click on the roll-up button the window shows its tabs
// until ToolBrushAutoRollUp reduces it to the caption.
void RollTo(BodyHeight body) {
    toolBrushRolled = body == captionOnly;
    ResizeWindow(toolBrushWindow, WindowSize(body));
}

// Tools that share a slot share its brush settings, as Selection and ImageMode do. Tools without a
// case of their own get noToolSlot.
ToolSlot SlotOfTool(Tool tool) {
    switch (tool) {
    case Tool::Pen: return penSlot;
    case Tool::Selection:
    case Tool::ImageMode: return selectionSlot;
    case Tool::Airbrush: return airbrushSlot;
    case Tool::Shapes: return shapeSlot;
    default: return noToolSlot;
    }
}

// SW_SHOWNA shows the window without activating it, so the keyboard focus stays where it was. The
// flag, the window and the button that shows its state are changed together here.
void SetToolBrushShown(bool shown) {
    toolBrushShown = shown;
    ShowWindow(toolBrushWindow, shown ? SW_SHOWNA : SW_HIDE);
    ShowToolBrushButton(shown);
}

void DrawButtonIcon(const DRAWITEMSTRUCT& button, const std::string& name) {
    DrawIcon(button.hDC, 0, 0, LoadIcon(ThisModule(), name.c_str()));
}

// Disabled is tested before pressed, so a disabled button always gets the icon ending in 0. A
// pressed one gets 2 and any other 1, as in "ICON_PENOPEN_2".
void DrawPresetButton(const DRAWITEMSTRUCT& button, const std::string& stem) {
    DrawButtonIcon(button, stem + (button.itemState & ODS_DISABLED   ? '0'
                                   : button.itemState & ODS_SELECTED ? '2'
                                                                     : '1'));
}

LRESULT MsgToolBrushCreate(HWND window, UINT, WPARAM, LPARAM) {
    // Set here because CreateWindowEx has not returned yet, while the set-up calls below already
    // reach their controls through toolBrushWindow. The controls must exist before the lists are
    // filled, and the lists must be filled before ShowToolControls selects in them.
    toolBrushWindow = window;
    CreateToolBrushControls();
    // Wider ones would run under the roll-up button.
    constexpr int tabWidth = 42;
    SendDlgItemMessage(window, tabControlId, TCM_SETMINTABWIDTH, 0, tabWidth);
    FillTabs(window, tabControlId, tabTitles, static_cast<int>(toolBrushTab));
    SetUpToolsTab();
    SetUpBrushTab();
    SetUpLayerList();
    ShowToolControls();
    return 0;
}

LRESULT MsgToolBrushPaint(HWND window, UINT, WPARAM, LPARAM) {
    const PaintDC dc(window);
    PaintCurrentPage(dc);
    if (toolBrushTab == ToolBrushTab::Eye)
        PaintEyeNumbers(dc);
    return 0;
}

LRESULT MsgToolBrushDrawItem(HWND, UINT, WPARAM id, LPARAM lparam) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    switch (id) {
    case rollUpButtonId: DrawButtonIcon(item, toolBrushRollUp ? "ICON_TBTOP_1" : "ICON_TBTOP_0"); break;
    case openPresetButtonId: DrawPresetButton(item, "ICON_PENOPEN_"); break;
    case savePresetButtonId: DrawPresetButton(item, "ICON_PENSAVE_"); break;
    case brushPreviewId: PaintBrushPreview(item.hwndItem); break;
    case layerThumbId: DrawLayerThumb(item.hwndItem); break;
    case loupeId: PaintLoupe(item.hwndItem); break;
    }
    return TRUE;
}

// Trackbars and radio buttons stand on the window's own background.
LRESULT MsgToolBrushCtlColorStatic(HWND window, UINT message, WPARAM dc, LPARAM control) {
    // Called for what it does to the DC; the brush it returns is replaced by the one below.
    DefWindowProc(window, message, dc, control);
    SetBkColor(reinterpret_cast<HDC>(dc), sysColors.face);
    // A system brush belongs to Windows, so nobody has to delete it.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_MENU));
}

// A window rolled up to its caption has no client area left for the mouse to enter, so the move
// over the caption is what unrolls it.
LRESULT MsgToolBrushNcMouseMove(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (toolBrushRolled)
        RollTo(wholeBody);
    return DefWindowProc(window, message, wparam, lparam);
}

// Keeping WM_CLOSE from DefWindowProc prevents the window's destruction, so toolBrushWindow stays
// valid and the window can be shown again with its state.
LRESULT MsgToolBrushClose(HWND, UINT, WPARAM, LPARAM) {
    SetToolBrushShown(false);
    return 0;
}

LRESULT MsgToolBrushHScroll(HWND, UINT, WPARAM wparam, LPARAM lparam) {
    if (const std::optional<Track> track = FinishedTrack(wparam, lparam))
        switch (track->id) {
        case degreesTrackbarId: SlideDegrees(track->position); break;
        case fadeTrackbarId: SlideFade(track->position); break;
        case layerPercentTrackbarId: SetLayerPercent(track->position); break;
        // The remaining trackbars belong to the Brush tab, which needs the whole Track to tell
        // them apart by id.
        default: SlideBrushValue(*track);
        }
    return 0;
}

void SwitchToolBrushTab(int index) {
    if (index < 0 || index >= std::ssize(tabTitles))
        return;
    toolBrushTab = static_cast<ToolBrushTab>(index);
    ShowCurrentPage();
}

LRESULT MsgToolBrushNotify(HWND, UINT, WPARAM, LPARAM lparam) {
    // Each notification starts with an NMHDR, so this view fits them all. The cast to NMTREEVIEW
    // has to wait until the code shows that the larger structure is there.
    const auto& notice = *reinterpret_cast<const NMHDR*>(lparam);
    if (const std::optional<int> tab = ChosenTab(lparam))
        SwitchToolBrushTab(*tab);
    else if (notice.code == TVN_SELCHANGED)
        ChooseLayer(reinterpret_cast<const NMTREEVIEW&>(notice).itemNew.lParam);
    return 0;
}

LRESULT CmdRollUp(HWND, WORD, WORD, HWND) {
    toolBrushRollUp = !toolBrushRollUp;
    RedrawToolBrushControl(rollUpButtonId);
    // Turning the choice on stops at tabsOnly, as the mouse is still on the button. Turning it off
    // restores the whole window.
    RollTo(toolBrushRollUp ? tabsOnly : wholeBody);
    return 0;
}

// A message box that a choice brings up closes the list, which may then report the choice again.
LRESULT CmdToolBrushCombo(HWND window, WORD id, WORD notification, HWND) {
    // Static, so that a nested call, for whichever list, finds the outer one still at work and
    // returns without applying a choice.
    static bool choosing = false;
    const BusyGuard guard(choosing);
    const std::optional<int> index = ConfirmedSelection(window, id, notification);
    if (!index || guard.Nested())
        return 0;
    switch (id) {
    case brushStyleListId: ChooseBrushStyle(*index); break;
    case brushFunctionListId: ChooseBrushFunction(static_cast<BrushFunction>(*index)); break;
    default: ChooseToolOption(id, *index);
    }
    return 0;
}

LRESULT CmdObjectProperties(HWND, WORD, WORD, HWND) {
    ShowRectanglePropsDialog(frameWindow);
    return 0;
}

LRESULT CmdCrop(HWND, WORD, WORD, HWND) {
    CropImage();
    return 0;
}

// The command is a template argument because the table below holds plain functions, with no place
// for a value to go with them. Without an image the click has no effect.
template <WORD command>
LRESULT CmdLayerButton(HWND, WORD, WORD, HWND) {
    if (HasImage())
        SendFrameCommand(command);
    return 0;
}

// Two ids in braces are the ends of a range, and those between them go to the same handler:
// brushStyleListId reaches CmdToolBrushCombo this way. Renumbering the controls can therefore
// change who answers them.
constexpr CMD rgcmdToolBrush[] = {
    forwardEditCommands,
    forwardViewCommands,
    {rollUpButtonId, CmdRollUp},
    {{shapeListId, drawPositionListId}, CmdToolBrushCombo},

    {{sizeEditId, stepEditId}, CmdBrushValueEdit},
    {{openPresetButtonId, savePresetButtonId}, CmdPresetButton},

    {{undoDeformButtonId, updateDeformButtonId}, CmdDeformUndoUpdate},
    {objectPropertiesButtonId, CmdObjectProperties},
    {cropButtonId, CmdCrop},
    {{clearMaskRadioId, addMaskRadioId}, CmdMaskMode},

    {newLayerButtonId, CmdLayerButton<IDM_NEW_LAYER>},
    {insertLayerButtonId, CmdLayerButton<IDM_INSERT_LAYER>},
    {layerBackButtonId, CmdLayerButton<IDM_LAYER_BACKGROUND>},
    {deleteLayerButtonId, CmdLayerButton<IDM_DELETE_LAYER>},

    {{eyeZoomInButtonId, eyeLockButtonId}, CmdEyeButton},
};
constexpr CMDI cmdiToolBrush{rgcmdToolBrush, edwpWindow};

constexpr MSD rgmsdToolBrush[] = {
    {WM_COMMAND, MsgCommand<cmdiToolBrush>},
    {WM_CREATE, MsgToolBrushCreate},
    {WM_PAINT, MsgToolBrushPaint},
    {WM_DRAWITEM, MsgToolBrushDrawItem},
    {WM_CTLCOLORSTATIC, MsgToolBrushCtlColorStatic},
    {WM_NCMOUSEMOVE, MsgToolBrushNcMouseMove},
    {WM_RBUTTONDOWN, MsgToolBrushRButtonDown},
    {WM_CLOSE, MsgToolBrushClose},
    {WM_HSCROLL, MsgToolBrushHScroll},
    {WM_NOTIFY, MsgToolBrushNotify},
};
constexpr MSDI msdiToolBrush{rgmsdToolBrush, edwpWindow};

}  // namespace

bool RegisterToolBrushClass() {
    return RegisterWindowClass({
        .name = toolBrushClass,
        .procedure = WindowProc<msdiToolBrush>,
        .background = SystemBackground(COLOR_MENU),
    });
}

void CreateToolBrushWindow(HWND frame) {
    constexpr int fromRight = 276;
    // On a full-screen width of 1920 a maximized frame puts the window at x 1644. With a frame
    // 1000 wide that is not maximized it goes to 724, and with one narrower than 276 to 0.
    const Point corner = frameMaximized ? Point{GetSystemMetrics(SM_CXFULLSCREEN) - fromRight, 1}
                                        : Point{std::max(frameRect.width - fromRight, 0), frameRect.y};
    const Size size = WindowSize(wholeBody);
    toolBrushWindow = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, toolBrushClass, toolBrushClass,
                                     WS_POPUPWINDOW | WS_CAPTION | WS_CLIPSIBLINGS, corner.x, corner.y, size.width,
                                     size.height, frame, nullptr, ThisModule(), nullptr);
    // After a failure toolBrushWindow is null, and ShowToolControls then leaves the controls
    // alone.
    if (toolBrushWindow)
        ShowWindow(toolBrushWindow, SW_SHOWNA);
    else
        ShowMessage(frame, "NO_TOOL_BRUSH", nullptr, MB_OK);
}

void ForwardSysColorChange() {
    // The caption may have a new height.
    RollTo(wholeBody);
    // Windows sends WM_SYSCOLORCHANGE to top-level windows only, so the common controls depend on
    // their parent to pass it on.
    for (HWND control = GetWindow(toolBrushWindow, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        SendMessage(control, WM_SYSCOLORCHANGE, 0, 0);
}

void ShowToolControls() {
    // Comes before the test for the window, as toolSlot must follow the tool even when there is no
    // window. The Brush tab edits this slot, so it also has to be right before SyncBrushControls.
    toolSlot = SlotOfTool(currentTool);
    if (!toolBrushWindow)
        return;
    SyncToolOptions();
    SyncBrushControls();
    ShowCurrentPage();
}

void ToolBrushAutoRollUp() {
    // Runs at every mouse move, so the two flags are tested before the window and the cursor are
    // asked for their positions. The cursor test keeps the window open while the mouse is over it.
    if (toolBrushRollUp && !toolBrushRolled && !WindowRect(toolBrushWindow).Contains(CursorPosition()))
        RollTo(captionOnly);
}

LRESULT CmdToggleToolBrush(HWND, WORD, WORD, HWND) {
    SetToolBrushShown(!toolBrushShown);
    return 0;
}
