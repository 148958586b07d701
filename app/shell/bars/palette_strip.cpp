#include "app/shell/bars/palette_strip.h"

#include "app/shell/bars/bar_records.h"
#include "app/shell/colors/color_grid.h"
#include "app/shell/colors/color_roles.h"
#include "app/shell/colors/spectrum.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/painting.h"
#include "common/win/window.h"

namespace {

constexpr int cellPitch = 20, cellSize = 18, blockSize = 4;
constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);

// Where the strip starts, after the buttons and the list of roles.
constexpr int horizontalStart = 148, verticalStart = 112, stripTop = 6;
// The lanes of the spectrum leave a black band beside them.
constexpr int lanesTop = stripTop + cellSize - spectrumLanes * blockSize;

// In pixels. The bar may have grown since it was set.
int wantedScroll = 0;

// Some colours are in several blocks; a role keeps the one that was picked for as long as it has its colour.
std::array<int, reservedRole> colorMarker{};

bool Vertical() {
    return IsVertical(paletteBar.side);
}

int StripLength() {
    return ColorCount(ActiveSlot().slotBpp) * cellPitch;
}

// As many whole cells as fit into the bar. Like all places below, as on a horizontal bar.
Rect ShownStrip() {
    const int start = Vertical() ? verticalStart : horizontalStart;
    const int room = Oriented(ClientRect(paletteBar.hwnd), paletteBar.side).width - start;
    return {start, stripTop, std::clamp(room / cellPitch * cellPitch, 0, StripLength()), cellSize};
}

int Scroll() {
    return std::clamp(wantedScroll, 0, StripLength() - ShownStrip().width);
}

// The first lane is the lowest of a horizontal strip and the leftmost of a vertical one. This is its own inverse.
int LaneAcross(int lane) {
    return Vertical() ? lane : spectrumLanes - 1 - lane;
}

// Counted along the bar from the strip's first colour.
Rect ChoiceRect(int choice) {
    if (!ActiveSlot().IsTrueColor())
        return {choice * cellPitch, stripTop, cellSize, cellSize};
    return {choice / spectrumLanes * blockSize, lanesTop + LaneAcross(choice % spectrumLanes) * blockSize, blockSize,
            blockSize};
}

Rect InClientArea(Rect place) {
    return Oriented(place.Moved({ShownStrip().x - Scroll(), 0}), paletteBar.side);
}

void DrawRoleLetter(HDC dc, Rect cell, RGBQUAD color) {
    constexpr Point enabledOrigin{6, 4}, disabledOrigin{3, 4};
    constexpr int lightLimit = 180;
    const bool enabled = IsRoleEnabled(paletteRole);
    DrawLabel(dc, cell.Origin() + (enabled ? enabledOrigin : disabledOrigin),
              std::string(enabled ? "" : "X") + roleLetters[paletteRole], labelFont.get(),
              IsLight(color, lightLimit) ? black : white);
}

void DrawCells(HDC dc) {
    const int first = Scroll() / cellPitch, end = first + ShownStrip().width / cellPitch;
    for (int index = first; index < end; ++index) {
        const Rect cell = InClientArea(ChoiceRect(index));
        const RGBQUAD color = ActiveSlot().Colors()[index];
        FillArea(dc, cell, PaletteRelative(ToColorRef(color)));
        OutlineArea(dc, cell.Grown(1), sysColors.darkShadow);
        OutlineArea(dc, cell, sysColors.highlight);
        if (index == RoleChoice())
            DrawRoleLetter(dc, cell, color);
    }
}

void CrossOut(HDC dc, Rect area, HPEN pen) {
    const Selected selected(dc, pen);
    MoveToEx(dc, area.x, area.y, nullptr);
    LineTo(dc, area.Right(), area.Bottom());
    MoveToEx(dc, area.Right() - 1, area.y, nullptr);
    LineTo(dc, area.x - 1, area.Bottom());
}

void DrawSpectrumMarker(HDC dc, int block) {
    constexpr int lightestDarkSum = 300;
    const Bgr under = spectrum[block];
    const bool dark = under.red + under.green + under.blue <= lightestDarkSum;
    const COLORREF color = dark ? sysColors.highlight : sysColors.darkShadow;
    // The ring stands a pixel closer to the square on its right and lower sides.
    const Rect square = InClientArea(ChoiceRect(block));
    const Rect ring = Rect::FromEdges(square.x - blockSize, square.y - blockSize, square.Right() + blockSize - 1,
                                      square.Bottom() + blockSize - 1);
    FillArea(dc, square, color);
    OutlineArea(dc, ring, color);
    if (!IsRoleEnabled(paletteRole))
        CrossOut(dc, ring, (dark ? sharedPens.light : sharedPens.dark).get());
}

void DrawSpectrum(HDC dc) {
    const Rect shown = Oriented(ShownStrip(), paletteBar.side);
    const SavedDC saved(dc);
    ClipTo(dc, shown);
    FillArea(dc, shown, black);

    const Point offset{ShownStrip().x - Scroll(), 0};
    const int first = Scroll() / blockSize * spectrumLanes;
    for (int block = first; block < first + ShownStrip().width / blockSize * spectrumLanes; ++block)
        FillArea(dc, Oriented(ChoiceRect(block).Moved(offset), paletteBar.side),
                 PaletteRelative(ToColorRef(spectrum[block])));
    if (const std::optional<int> block = RoleChoice())
        DrawSpectrumMarker(dc, *block);
}

}  // namespace

void DrawPaletteStrip(HDC dc) {
    if (ActiveSlot().IsTrueColor())
        DrawSpectrum(dc);
    else
        DrawCells(dc);
}

std::optional<int> ChoiceAt(Point point) {
    point = Oriented(point, paletteBar.side);
    const Rect shown = ShownStrip();
    if (!shown.Contains(point) || point.y < lanesTop)
        return std::nullopt;
    const int along = point.x - shown.x + Scroll();
    if (!ActiveSlot().IsTrueColor())
        return along / cellPitch;
    return along / blockSize * spectrumLanes + LaneAcross((point.y - lanesTop) / blockSize);
}

std::optional<int> RoleChoice() {
    const Slot& slot = ActiveSlot();
    if (!slot.IsTrueColor())
        return slot.slotColorIndex[paletteRole];
    const Bgr color = ToBgr(slot.slotColorRgb[paletteRole]);
    const int marker = colorMarker[paletteRole];
    return spectrum[marker] == color ? marker : FindSpectrumBlock(color, Vertical());
}

void SetRoleChoice(int choice) {
    Slot& slot = ActiveSlot();
    if (slot.IsTrueColor()) {
        colorMarker[paletteRole] = choice;
        slot.slotColorRgb[paletteRole] = ToColorRef(spectrum[choice]);
    } else {
        slot.slotColorIndex[paletteRole] = static_cast<uint8_t>(choice);
    }
}

void ScrollPaletteStrip(int cells) {
    wantedScroll = Scroll() + cells * cellPitch;
}

void RewindPaletteStrip() {
    wantedScroll = ActiveSlot().IsTrueColor() ? 0 : ChoiceRect(*RoleChoice()).x;
}

// A hidden cell becomes the first one shown. A marker comes in at the far end, or going back stops in the middle.
void ScrollToRoleChoice() {
    const std::optional<int> choice = RoleChoice();
    if (!choice)
        return;
    const int place = ChoiceRect(*choice).x, shown = ShownStrip().width, scroll = Scroll();
    if (scroll <= place && place < scroll + shown)
        return;
    if (!ActiveSlot().IsTrueColor())
        wantedScroll = place;
    else
        wantedScroll = (place < scroll ? place - shown / 2 : place + cellPitch - shown) / blockSize * blockSize;
}
