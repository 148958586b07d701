#include "setup/shared/progress_bar.h"

#include "common/pixels/stepping.h"
#include "common/win/guards.h"
#include "common/win/window.h"

namespace {

constexpr int fillTop = 2, fillBottom = 18, textTop = 1;
constexpr COLORREF fillColor = RGB(0, 0, 255), textColor = RGB(255, 255, 255);

struct ProgressBar {
    HWND control = nullptr;
    DecimalAccumulator pixelsPerStep;
    int fullCount = 0;
    int count = 0, filledWidth = 0;
} bar;

void DrawPercentage(HDC dc, RECT area) {
    area.top = textTop;
    SetTextColor(dc, textColor);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, std::to_string(bar.count * 100 / bar.fullCount).c_str(), -1, &area, DT_CENTER | DT_SINGLELINE);
}

}  // namespace

void StartScaleStatusBar(HWND control, int steps, int fullCount) {
    bar = {control, DecimalAccumulator(ClientRect(control).width, steps), fullCount};
}

void ProcessScaleStatusBar() {
    bar.filledWidth += bar.count++ == 0 ? bar.pixelsPerStep.Carry() : bar.pixelsPerStep.Next();
    RedrawWindow(bar.control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void EndScaleStatusBar() {
    bar = {};
}

LRESULT MsgDrawProgressBar(HWND, UINT, WPARAM, LPARAM lparam) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    const SavedDC saved(item.hDC);
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    const GdiObject<HBRUSH> brush(CreateSolidBrush(fillColor));
    const RECT filled{0, fillTop, bar.filledWidth, fillBottom};
    FillRect(item.hDC, &filled, brush.get());

    if (bar.fullCount > 0) {
        SelectObject(item.hDC, GetStockObject(SYSTEM_FONT));
        DrawPercentage(item.hDC, item.rcItem);
    }
    return TRUE;
}
