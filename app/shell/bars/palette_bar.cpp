// The PaletteBar: chooses a colour role and gives it a colour from the strip.

#include "app/paint/selection/floating.h"
#include "app/resources/artwork/artwork.h"
#include "app/resources/strings.h"
#include "app/shell/bars/bar_drag.h"
#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/bars/palette_strip.h"
#include "app/shell/colors/color_dialogs.h"
#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

constexpr BarButton buttons[] = {
    gripButton,
    {"Colors up", IDS_COLORS_UP, ButtonKind::Repeating},
    {"Colors down", IDS_COLORS_DOWN, ButtonKind::Repeating},
};

// In the order of ColorRole, because CmdPaletteRole casts the chosen row of the list straight to a
// role.
constexpr const char* roleNames[] = {"PEN", "BRUSH", "TRANS"};
constexpr Rect horizontalCombo{82, 5, 60, 100}, verticalCombo{0, 82, 30, 100};

constexpr UINT clickWindow = 300;  // milliseconds

bool clickWindowOpen = false;
bool pendingEdit = false;  // the second click on a colour opens the colour box when it ends

// After a change that needs no scrolling.
void ShowRole() {
    RedrawBar(paletteBar);
    ShowCurrentColorStatus();
    // The selection is drawn without its transparent colour.
    if (paletteRole == transparentRole)
        RenderFloatingSelection();
}

void Choose(int choice) {
    SetRoleChoice(choice);
    ShowRole();
}

// A held button or grip may have the capture too, so what is left is the drag that
// MsgPaletteLButtonDown starts in a true-colour image.
bool MarkerDragged() {
    return GetCapture() == paletteBar.hwnd && !paletteBar.pressedButton && !barGripHeld;
}

// Returns whether it was open.
bool CloseClickWindow() {
    KillTimer(paletteBar.hwnd, clickWindowTimer);
    return std::exchange(clickWindowOpen, false);
}

// The strip gathers speed while an arrow is held.
void PaletteBarButton(BarRecord&, int button) {
    // One step at first and one more with each repeat, up to half the number of colours. Two steps
    // make a cell: at repeats 5 there are 6 steps and 3 cells, and with 16 colours the cap of 8
    // steps means 4 cells at a time. The first press would round down to 0, hence the minimum of
    // 1.
    const int scrollSteps = std::min(paletteBar.repeats + 1, ColorCount(ActiveSlot().slotBpp) / 2);
    const int cells = std::max(scrollSteps / 2, 1);
    ScrollPaletteStrip(button == colorsUpButton ? -cells : cells);
    RedrawBar(paletteBar);
}

void PaintStrip(HDC dc) {
    if (HasImage())
        DrawPaletteStrip(dc);
}

std::optional<int> ChoiceUnderMouse(LPARAM lparam) {
    return HasImage() ? ChoiceAt(MousePoint(lparam)) : std::nullopt;
}

LRESULT MsgPaletteCreate(HWND window, UINT, WPARAM, LPARAM) {
    const HWND roleCombo = CreateChild(window, roleComboId, "combobox", WS_VISIBLE | WS_BORDER | CBS_DROPDOWNLIST,
                                       IsVertical(paletteBar.side) ? verticalCombo : horizontalCombo);
    SendMessage(roleCombo, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont.get()), FALSE);
    // The closed box is only 30 wide on a vertical bar, but the list still drops down 60 wide.
    SendMessage(roleCombo, CB_SETDROPPEDWIDTH, horizontalCombo.width, 0);
    FillCombo(window, roleComboId, roleNames, paletteRole);
    // The flag outlives the window but its timer does not, so a new window starts with no click to
    // follow up.
    clickWindowOpen = false;
    return 0;
}

LRESULT MsgPaletteLButtonDown(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MsgBarLButtonDown(window, message, wparam, lparam);
    const std::optional<int> choice = ChoiceUnderMouse(lparam);
    if (!choice || !IsRoleEnabled(paletteRole))
        return 0;
    // CloseClickWindow comes first so that the old timer stops even when the click is on another
    // colour, which then counts as a first click. A role without a choice matches nothing.
    pendingEdit = CloseClickWindow() && choice == RoleChoice();
    if (pendingEdit)
        return 0;
    // Without a timer nothing would end the wait, and a much later click would pass for a second
    // one.
    clickWindowOpen = SetTimer(window, clickWindowTimer, clickWindow, nullptr) != 0;
    if (ActiveSlot().IsTrueColor())
        SetCapture(window);
    Choose(*choice);
    return 0;
}

LRESULT MsgPaletteMouseMove(HWND window, UINT message, WPARAM keys, LPARAM lparam) {
    if (!MarkerDragged())
        return MsgBarMouseMove(window, message, keys, lparam);
    if (const std::optional<int> choice = ChoiceUnderMouse(lparam); choice && keys & MK_LBUTTON)
        Choose(*choice);
    return 0;
}

LRESULT MsgPaletteLButtonUp(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (MarkerDragged())
        ReleaseCapture();
    // The exchange stands first so that the flag is cleared even when the button comes up off the
    // strip, which calls the edit off.
    if (std::exchange(pendingEdit, false) && ChoiceUnderMouse(lparam))
        EditPaletteEntry(frameWindow, ActiveSlot().slotColorIndex[paletteRole]);
    return MsgBarLButtonUp(window, message, wparam, lparam);
}

LRESULT MsgPaletteRButtonDown(HWND, UINT, WPARAM, LPARAM lparam) {
    if (!ChoiceUnderMouse(lparam))
        return 0;
    ToggleRole(paletteRole);
    ShowRoleColor();
    return 0;
}

LRESULT MsgPaletteTimer(HWND window, UINT message, WPARAM timer, LPARAM lparam) {
    if (timer != clickWindowTimer)
        return MsgBarTimer(window, message, timer, lparam);
    CloseClickWindow();
    return 0;
}

LRESULT CmdPaletteRole(HWND window, WORD, WORD notification, HWND) {
    if (notification == CBN_SELENDOK) {
        paletteRole = static_cast<ColorRole>(ComboSelection(window, roleComboId).value_or(paletteRole));
        ShowRoleColor();
    }
    // The list would swallow the accelerator keys.
    if (notification == CBN_CLOSEUP)
        SetFocus(window);
    return 0;
}

constexpr MSD rgmsdPaletteBar[] = {
    {WM_CREATE, MsgPaletteCreate},
    {WM_LBUTTONDOWN, MsgPaletteLButtonDown},
    {WM_MOUSEMOVE, MsgPaletteMouseMove},
    {WM_LBUTTONUP, MsgPaletteLButtonUp},
    {WM_RBUTTONDOWN, MsgPaletteRButtonDown},
    {WM_TIMER, MsgPaletteTimer},
    {WM_CLOSE, MsgBarClose<IDM_PALETTE_BAR>},
};
constexpr CMD rgcmdPaletteBar[] = {forwardEditCommands, forwardViewCommands, {roleComboId, CmdPaletteRole}};

}  // namespace

constexpr BarDesign paletteBarDesign{
    .className = "PaletteBar",
    .childId = 703,
    .stripResource = IDB_PALETTEBAR,
    .buttons = buttons,
    .act = PaletteBarButton,
    .messages = rgmsdPaletteBar,
    .commands = rgcmdPaletteBar,
    .paint = PaintStrip,
    .repeatTimer = 22,
    .repeatInterval = 30,
};

void RefreshPaletteBar() {
    if (!paletteBar.hwnd)
        return;
    if (HasImage()) {
        // Rewinding brings a palette's chosen cell to the front and takes the spectrum back to its
        // start; the second call then moves only if the choice is still hidden.
        RewindPaletteStrip();
        ScrollToRoleChoice();
    }
    RedrawBar(paletteBar);
    ShowCurrentColorStatus();
}

// Brings the bar in line with a role or colour that has changed: the list first, then the strip,
// then the drawing. Choose skips the scrolling, since a colour under the mouse is already in view.
void ShowRoleColor() {
    if (!paletteBar.hwnd)
        return;
    SelectComboItem(paletteBar.hwnd, roleComboId, paletteRole);
    if (HasImage())
        ScrollToRoleChoice();
    ShowRole();
}
