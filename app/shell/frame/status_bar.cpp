/*
 * Runs the frame's status bar and paints progress strips, one over the bar's message part and one
 * over a window that the caller names. CreateStatusBar makes the bar hidden; DockStatusBar then
 * places it, divides it into parts and shows it if statusBarShown is set. Each strip lives in its
 * own optional from its start call to its end call, so a step without a running strip does
 * nothing. All text for the bar goes through SetStatusText.
 */
#include "app/shell/frame/status_bar.h"

#include <commctrl.h>

#include <optional>

#include "app/shell/document/notify.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/painting.h"
#include "common/pixels/stepping.h"
#include "common/win/window.h"

namespace {

// The child window's id within the frame.
constexpr int statusBarId = 12888;
constexpr char idleText[] = "Quillex";

// For each StatusPart: how far it ends from the bar's right edge, and how it is drawn.
constexpr int partMargins[] = {350, 306, 136, 100, 0};
// These sit above the low byte of SB_SETTEXT's wParam, which holds the part's index, so
// SetStatusText can join the two with an OR.
constexpr WORD partStyles[] = {SBT_NOBORDERS, SBT_POPOUT, SBT_NOBORDERS, SBT_POPOUT, 0};

HWND statusBarWindow;

// A bar that grows from a window's left edge, a column of pixels at a time.
class ProgressStrip {
public:
    ProgressStrip(HWND window, Size size, int steps, COLORREF color)
        : window(window), dc(window), brush(CreateSolidBrush(color)), size(size), share(size.width, steps) {}

    HWND Window() const { return window; }

    // A step paints the whole columns of the step before it. At its end the strip starts over, after `clear`.
    void Step(void (*clear)()) {
        constexpr int margin = 2;
        // `earned` holds the whole columns of the latest step until the next one paints them, so
        // the first step has none of its own to paint.
        for (int due = std::exchange(earned, share.Whole()) + share.Carry(); due > 0; --due) {
            FillArea(dc, {column, margin, 1, size.height - 2 * margin}, brush.get());
            // With a width of 100 the columns 0 to 98 are painted, and then the strip goes back to
            // 0.
            if (++column >= size.width - 1) {
                column = 0;
                clear();
            }
        }
    }

private:
    HWND window;
    WindowDC dc;
    GdiObject<HBRUSH> brush;
    Size size;
    DecimalAccumulator share;
    int earned = 0, column = 0;
};

// One strip of each kind at a time. Each holds its window's DC and its brush until it is reset.
std::optional<ProgressStrip> statusStrip, windowStrip;

// At once, as nothing else is painted while a long operation runs.
void ClearMessagePart() {
    SetStatusText(StatusPart::Message, "");
    // The strip was drawn straight onto the bar, so new text alone does not remove it; the erase
    // does.
    InvalidateRect(statusBarWindow, nullptr, TRUE);
    UpdateWindow(statusBarWindow);
}

void LayoutStatusBar(int width) {
    // In a narrow bar the message has all the room.
    constexpr int narrowestDivided = 300;
    int edges[std::size(partMargins)];
    // At a width of 800 the edges are 450, 494, 664, 700 and 800. At 320 the first would be -30
    // and becomes 0. Below 300 they all equal the width, which leaves nothing for the parts after
    // the message.
    std::ranges::transform(partMargins, edges,
                           [=](int margin) { return width < narrowestDivided ? width : std::max(width - margin, 0); });
    SendMessage(statusBarWindow, SB_SETPARTS, std::size(edges), reinterpret_cast<LPARAM>(edges));
    // Text sent while the bar was hidden was dropped, so the fixed labels are written again at
    // each layout.
    SetStatusText(StatusPart::Message, idleText);
    SetStatusText(StatusPart::PaletteLabel, "Palette");
    SetStatusText(StatusPart::Color, "");
    SetStatusText(StatusPart::RulerLabel, "Ruler");
}

}  // namespace

void CreateStatusBar(HWND frame) {
    // On the first call the handle is null and this fails without effect.
    DestroyWindow(statusBarWindow);
    statusBarWindow = CreateStatusWindow(WS_CHILD | WS_BORDER, idleText, frame, statusBarId);
    SendMessage(statusBarWindow, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont.get()), TRUE);
    statusBarHeight = WindowRect(statusBarWindow).height;
}

Rect DockStatusBar(Rect area) {
    if (statusBarShown) {
        // The height shrinks first, so that area.Bottom() is already the top edge of the bar.
        area.height -= statusBarHeight;
        PlaceWindow(statusBarWindow, {area.x, area.Bottom(), area.width, statusBarHeight});
        LayoutStatusBar(area.width);
    }
    ShowWindow(statusBarWindow, statusBarShown ? SW_SHOWNA : SW_HIDE);
    return area;
}

void SetStatusText(StatusPart part, const std::string& text) {
    const auto index = static_cast<int>(part);
    if (statusBarShown)
        SendMessage(statusBarWindow, SB_SETTEXT, index | partStyles[index], reinterpret_cast<LPARAM>(text.c_str()));
}

void StartScaleStatusBar(int steps) {
    constexpr int narrowestStrip = 5;
    constexpr COLORREF blue = RGB(0, 0, 255);
    // Before the checks, so that a start that is turned down leaves no earlier strip to go on
    // stepping.
    statusStrip.reset();
    // The message part's width: a bar 354 wide leaves 4 and gets no strip, while one of 355 leaves
    // 5 and does.
    const int width = ClientRect(statusBarWindow).width - partMargins[0];
    if (!statusBarShown || steps < 1 || width < narrowestStrip)
        return;
    ClearMessagePart();
    statusStrip.emplace(statusBarWindow, Size{width, statusBarHeight}, steps, blue);
}

void ProcessScaleStatusBar() {
    if (statusStrip)
        statusStrip->Step(ClearMessagePart);
}

void EndScaleStatusBar() {
    if (!statusStrip)
        return;
    statusStrip.reset();
    ClearMessagePart();
    SetStatusText(StatusPart::Message, idleText);
}

void WindowProgressBegin(HWND window, int steps, COLORREF color) {
    // A strip in another window ends here, and that window is repainted.
    WindowProgressEnd();
    if (steps < 1)
        return;
    // Erases and paints the window at once, before the first column is drawn on it.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    windowStrip.emplace(window, ClientRect(window).Extent(), steps, color);
}

void WindowProgressStep() {
    // Nothing is cleared when the strip starts over; it paints the same colour over itself.
    if (windowStrip)
        windowStrip->Step([] {});
}

void WindowProgressEnd() {
    // The handle is kept in the strip, so this comes before the reset.
    if (windowStrip)
        InvalidateRect(windowStrip->Window(), nullptr, TRUE);
    windowStrip.reset();
}

LRESULT CmdToggleStatusBar(HWND, WORD, WORD, HWND) {
    statusBarShown = !statusBarShown;
    RelayoutFrame();
    return 0;
}
