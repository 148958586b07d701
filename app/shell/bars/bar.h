// The engine behind every bar: a window with a row of buttons that hover, press, latch, grey and show tooltips. A bar
// is a BarDesign, which says what its buttons are and do, and a BarRecord, which holds their state. Everything is
// painted from that state.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>

#include "app/shell/bars/bar_layout.h"
#include "common/dispatch/dispatch.h"
#include "common/pixels/dib.h"

constexpr int maxBarButtons = 24;

enum class ButtonKind {
    Push,       // acts when it is released over itself
    Latching,   // each press toggles it, and it acts at once
    Arrow,      // as Push
    Repeating,  // acts at once, and again and again while it is held
    Separator,
    Grip,  // drags the bar
};

// Whether a button's picture turns with the bar when it stands upright.
constexpr bool TurnsWithBar(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Push:
    case ButtonKind::Latching: return false;
    case ButtonKind::Arrow:
    case ButtonKind::Repeating:
    case ButtonKind::Separator:
    case ButtonKind::Grip: return true;
    }
    return false;
}

struct BarButton {
    const char* tooltip;
    UINT id = 0;  // of its status text, if it has one; for a button that stands for a command, that command
    ButtonKind kind = ButtonKind::Push;
    uint8_t groups = 0;  // latching a button releases the others that share a bit of this with it
};

constexpr BarButton separatorButton{"Separator", 0, ButtonKind::Separator};
constexpr BarButton gripButton{"Docking", 0, ButtonKind::Grip};

struct BarRecord;

struct BarDesign {
    const char* className;  // also the caption of the floating window
    int childId;
    int stripResource;
    std::span<const BarButton> buttons;
    void (*act)(BarRecord& bar, int button);

    // The rest is for the bars that need it.
    std::span<const MSD> messages;  // searched before the engine's own table
    std::span<const CMD> commands;
    void (*paint)(HDC dc) = nullptr;                  // draws on top of the buttons
    std::string (*statusText)(int button) = nullptr;  // for the buttons without an id
    UINT_PTR repeatTimer = 0;
    UINT repeatInterval = 0;  // in milliseconds
};

struct BarRecord {
    const BarDesign& design;
    HWND hwnd = nullptr;
    Dib strip;                      // one byte a pixel, horizontal
    DockSide side = DockSide::Top;  // a floating bar keeps the side that it was last dragged towards
    bool floating = false;
    bool shown = true;

    std::bitset<maxBarButtons> pressed, disabled;
    std::optional<int> curButton;      // under the cursor
    std::optional<int> pressedButton;  // held down with the mouse
    int repeats = 0;                   // how often the held button has acted before
};

bool RegisterBarClass(const BarDesign& design);

// Makes the bar's window, docked and without a size, in place of any earlier one. It ends with its owner.
[[nodiscard]] bool CreateBar(HWND owner, BarRecord& bar);
// The same for a tool window at this place on the screen.
[[nodiscard]] bool CreateFloatingBar(HWND owner, BarRecord& bar, Rect place);

// The bar whose window this is.
BarRecord& BarOf(HWND window);

// These three show the change.
void EnableBarButton(BarRecord& bar, int button, bool enable);
void SetBarButtonState(BarRecord& bar, int button, bool pressed);
// Latches a button and releases the rest of its groups, without acting.
void LatchBarButton(BarRecord& bar, int button);
// The buttons from `first` to `last`, but the separators, drawn in one go.
void EnableBarButtons(BarRecord& bar, int first, int last, bool enable);

void RedrawBar(const BarRecord& bar);
void RedrawBarButton(const BarRecord& bar, std::optional<int> button);
void DrawBarBevel(const BarRecord& bar, Rect area, COLORREF topLeft, COLORREF bottomRight);

// The engine's handlers, for a bar whose own table adds to them.
LRESULT MsgBarPaint(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarLButtonDown(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarLButtonUp(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarMouseMove(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarMouseLeave(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarCaptureChanged(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT MsgBarTimer(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
