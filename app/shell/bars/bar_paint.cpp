// How a bar and its buttons look.

#include "app/shell/bars/bar.h"
#include "app/shell/bars/button_art.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/window.h"
#include "libs/uikit/uikit.h"

namespace {

enum class Relief { Flat, Raised, Sunken };

// The order of the tests matters: a disabled button stays flat even when latched or under the
// mouse, and a pressed one is sunken rather than raised.
Relief ReliefOf(const BarRecord& bar, int button) {
    const ButtonKind kind = bar.design.buttons[button].kind;
    if (bar.disabled[button] || kind == ButtonKind::Separator || kind == ButtonKind::Grip)
        return Relief::Flat;
    if (bar.pressed[button] || bar.pressedButton == button)
        return Relief::Sunken;
    return bar.curButton == button ? Relief::Raised : Relief::Flat;
}

// The strip holds its pictures for a horizontal bar, so on a vertical one the kinds that turn with
// the bar are turned here, at each painting.
ButtonImage ImageOf(const BarRecord& bar, int button) {
    ButtonImage image = CutButton(bar.strip.Pixels().TopDown(), button);
    if (IsVertical(bar.side) && TurnsWithBar(bar.design.buttons[button].kind))
        image = TurnedClockwise(image);
    return bar.disabled[button] ? Greyed(image) : image;
}

LayerHeader ButtonImageHeader(const BarRecord& bar) {
    // A copy, so the bar's own colour table stays as it was loaded while the current system
    // colours are filled in at each painting.
    LayerHeader header = bar.strip.header;
    header.biWidth = buttonSize;
    header.biHeight = -buttonSize;  // the top row first
    // DIB rows are padded to four bytes. A row of 24 one-byte pixels needs no padding, so the
    // array's 576 bytes can be passed as they are.
    header.biSizeImage = sizeof(ButtonImage);
    header.colors[faceIndex] = ToQuad(sysColors.face);
    header.colors[shadowIndex] = ToQuad(sysColors.shadow);
    header.colors[highlightIndex] = ToQuad(sysColors.highlight);
    return header;
}

void DrawButtonImages(HDC dc, const BarRecord& bar) {
    const LayerHeader header = ButtonImageHeader(bar);
    for (int button = 0; button < std::ssize(bar.design.buttons); ++button) {
        // True counts as 1: a sunken picture moves one pixel right and down. What spills onto the
        // next button is covered when that one is drawn.
        const int shift = ReliefOf(bar, button) == Relief::Sunken;
        const Rect square = ButtonRect(button, bar.side).Moved({shift, shift});
        SetDIBitsToDevice(dc, square.x, square.y, buttonSize, buttonSize, 0, 0, 0, buttonSize,
                          ImageOf(bar, button).data(), header.Info(), DIB_RGB_COLORS);
    }
}

void DrawContents(HDC dc, const BarRecord& bar, Rect client) {
    const SelectedPalette palette(dc, ScreenPalette(), true);
    // Background, pictures and the design's own painting go into one buffer in this order, each
    // over the last, which avoids flicker.
    PaintBuffered(dc, client, [&](HDC buffer) {
        FillArea(buffer, client, sysColors.face);
        DrawButtonImages(buffer, bar);
        if (bar.design.paint)
            bar.design.paint(buffer);
    });
}

// Raised and sunken differ only in which edges get the light colour. The line round the whole bar
// is for docked bars only.
void DrawBevels(const BarRecord& bar, Rect client) {
    for (int button = 0; button < std::ssize(bar.design.buttons); ++button) {
        const Relief relief = ReliefOf(bar, button);
        if (relief == Relief::Raised)
            DrawBarBevel(bar, ButtonRect(button, bar.side), sysColors.highlight, sysColors.shadow);
        if (relief == Relief::Sunken)
            DrawBarBevel(bar, ButtonRect(button, bar.side), sysColors.shadow, sysColors.highlight);
    }
    if (!bar.floating)
        DrawBarBevel(bar, client, sysColors.highlight, sysColors.darkShadow);
}

}  // namespace

void DrawBarBevel(const BarRecord& bar, Rect area, COLORREF topLeft, COLORREF bottomRight) {
    BrziZel(bar.hwnd, area.x, area.y, area.width, area.height, topLeft, bottomRight, 1);
}

LRESULT MsgBarPaint(HWND window, UINT, WPARAM, LPARAM) {
    const PaintDC dc(window);
    DrawContents(dc, BarOf(window), ClientRect(window));
    // Must follow DrawContents, which covers the whole client area. The bevels are drawn through
    // the window handle and so cannot go into its buffer.
    DrawBevels(BarOf(window), ClientRect(window));
    return 0;
}
