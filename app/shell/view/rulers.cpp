#include "app/shell/view/rulers.h"

#include <string>

#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "app/shell/view/view_options.h"

namespace {

// Across a ruler, in pixels from the window's edge. Ticks and marks end at the light line along the ruler's far side.
constexpr int longTickTop = 9, longTickLeft = 8, shortTickStart = 12, lightLine = rulerSize - 1;
constexpr int ticksPerLongTick = 10;
constexpr int digitWidth = 5, digitHeight = 8;

HWND markedWindow;
Point rulerMark;

enum class Ruler { Top, Left };

// Takes a rectangle of the top ruler to the same place in either.
Rect OnRuler(Ruler ruler, Rect area) {
    return ruler == Ruler::Top ? area : Rect{area.y, area.x, area.height, area.width};
}

// In image pixels at actual size and above, else in window pixels.
int LabelStep(int enlargement) {
    return enlargement > 5 ? 10 : enlargement > 2 ? 20 : 50;
}

// A label is centred on its tick, but the first one follows it. In the left ruler the digits stand below each other.
void DrawNumber(HDC dc, Ruler ruler, int value, int tick, bool first) {
    const std::string text = std::to_string(value);
    const int length = static_cast<int>(text.size());
    const auto draw = [=](Point at, const std::string& digits) {
        DrawLabel(dc, at, digits, labelFont.get(), sysColors.darkShadow);
    };
    if (ruler == Ruler::Top)
        return draw({first ? tick + 2 : tick - digitWidth * length / 2, 0}, text);
    const int top = first ? tick + 1 : tick - digitHeight * length / 2;
    for (int i = 0; i < length; ++i)
        draw({1, top + i * digitHeight}, text.substr(i, 1));
}

void DrawScale(HDC dc, Ruler ruler, const Viewport& view) {
    const Rect shown = OnRuler(ruler, view.viewRect);
    const int scroll = OnRuler(ruler, view.viewScroll).x;
    const int pitch = view.Enlarged() ? view.Factor() : 1;
    const int longTickStart = ruler == Ruler::Top ? longTickTop : longTickLeft;
    const auto drawTick = [&](int offset, int start, int length = 1) {
        FillArea(dc, OnRuler(ruler, {shown.x + offset, start, length, lightLine - start}), darkBrush.get());
    };

    if (pitch == 1)
        drawTick(0, shortTickStart, shown.width);
    else
        for (int offset = 0; offset < shown.width; offset += pitch)
            drawTick(offset, shortTickStart);
    for (int offset = 0; offset < shown.width; offset += ticksPerLongTick * pitch)
        drawTick(offset, longTickStart);
    drawTick(shown.width - 1, longTickStart);
    for (int offset = 0; offset < shown.width; offset += LabelStep(pitch) * pitch)
        DrawNumber(dc, ruler, scroll + view.ToImage(offset), shown.x + offset, offset == 0);
}

void InvertMarks(HDC dc) {
    PatBlt(dc, rulerMark.x, 0, 1, lightLine, DSTINVERT);
    PatBlt(dc, 0, rulerMark.y, lightLine, 1, DSTINVERT);
}

void DrawRuler(HWND window, HDC dc, Ruler ruler, const Viewport& view, Rect band) {
    FillArea(dc, band, GetSysColorBrush(COLOR_BTNFACE));
    DrawScale(dc, ruler, view);
    FillArea(dc, {band.x, lightLine, band.width, 1}, lightBrush.get());
    FillArea(dc, {lightLine, band.y, 1, band.height}, lightBrush.get());
    if (window == markedWindow)
        InvertMarks(dc);
}

}  // namespace

void PaintRulers(HWND window, HDC dc, const Viewport& view, Rect area) {
    const auto paint = [&](Ruler ruler, Rect band) {
        band = Intersection(band, area);
        PaintBuffered(dc, band, [&](HDC buffer) { DrawRuler(window, buffer, ruler, view, band); });
    };
    paint(Ruler::Top, Rect::FromEdges(rulerSize, 0, area.Right(), rulerSize));
    paint(Ruler::Left, {0, 0, rulerSize, area.Bottom()});
}

void TrackRulerCursor(HWND window, Point point) {
    EraseRulerMarks();
    markedWindow = window;
    rulerMark = point;
    InvertMarks(WindowDC(window));
}

void EraseRulerMarks() {
    if (const HWND window = std::exchange(markedWindow, nullptr))
        InvertMarks(WindowDC(window));
}
