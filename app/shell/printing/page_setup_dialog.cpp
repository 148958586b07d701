// How the active layer sits on the page, with a preview of the default printer's page.

#include "app/resources/dialogs/printing.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/help.h"
#include "app/shell/frame/painting.h"
#include "app/shell/printing/printer.h"
#include "app/shell/printing/printing.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr Range marginRange{0, 1000};
constexpr int largestDivisor = 12;

PrinterMetrics printerMetrics;

int PreviewDivisor() {
    return largestDivisor - pageSetup.previewZoom;
}

void EnableStyleControls(HWND dialog) {
    const bool custom = pageSetup.pageStyle == PageStyle::Custom;
    for (int margin = 0; margin < marginCount; ++margin)
        EnableControls(dialog, {IDC_PAGE_LEFT + margin, IDC_PAGE_LEFT_SPIN + margin},
                       custom && !(margin == bottomMargin && pageSetup.autoSize));
    EnableControls(dialog, {IDC_PAGE_AUTO_SIZE}, custom);
    EnableControls(dialog, {IDC_PAGE_CENTER}, pageSetup.pageStyle == PageStyle::ComputeSize);
}

void ShowPageSetup(HWND dialog) {
    EnableStyleControls(dialog);
    SetControlText(dialog, IDC_PAGE_ZOOM, Format("Zoom: 1 x %d", PreviewDivisor()));
    printerMetrics = ReadPrinterMetrics(OpenDefaultPrinter().get());
    InvalidateRect(GetDlgItem(dialog, IDC_PAGE_PREVIEW), nullptr, FALSE);
}

void DrawPreview(HDC dc, Rect pane) {
    constexpr COLORREF paper = RGB(255, 255, 255), paperEdge = RGB(0, 0, 0);
    const int divisor = PreviewDivisor();
    const Rect page{0, 0, printerMetrics.page.width / divisor, printerMetrics.page.height / divisor};
    FillArea(dc, pane, GetSysColorBrush(COLOR_SCROLLBAR));
    if (page.Empty())
        return;
    const SavedDC saved(dc);
    ClipTo(dc, Intersection(page, pane));
    FillArea(dc, page, paper);
    DrawPageLayout(dc, printerMetrics, divisor);
    OutlineArea(dc, page, paperEdge);
}

LRESULT MsgPageSetupInit(HWND dialog, UINT, WPARAM, LPARAM) {
    const int radio = IDC_PAGE_COMPUTE_SIZE + static_cast<int>(pageSetup.pageStyle);
    SetChecked(dialog, radio, true);
    SetChecked(dialog, IDC_PAGE_CENTER, pageSetup.centerImage);
    SetChecked(dialog, IDC_PAGE_AUTO_SIZE, pageSetup.autoSize);
    for (int margin = 0; margin < marginCount; ++margin)
        SetUpSpinner(dialog, IDC_PAGE_LEFT_SPIN + margin, IDC_PAGE_LEFT + margin, marginRange,
                     pageSetup.margins[margin]);
    ShowPageSetup(dialog);
    // On any other radio button the focus would count as a click.
    FocusControl(dialog, radio);
    return FALSE;
}

LRESULT MsgPageSetupDrawItem(HWND, UINT, WPARAM, LPARAM lparam) {
    const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    const Rect pane = ToRect(request.rcItem);
    PaintBuffered(request.hDC, pane, [=](HDC buffer) { DrawPreview(buffer, pane); });
    return TRUE;
}

LRESULT CmdApply(HWND dialog, WORD, WORD, HWND) {
    if (const std::optional<int> radio = CheckedRadio(dialog, IDC_PAGE_COMPUTE_SIZE, IDC_PAGE_CUSTOM))
        pageSetup.pageStyle = static_cast<PageStyle>(*radio - IDC_PAGE_COMPUTE_SIZE);
    pageSetup.centerImage = IsChecked(dialog, IDC_PAGE_CENTER);
    pageSetup.autoSize = IsChecked(dialog, IDC_PAGE_AUTO_SIZE);
    ShowPageSetup(dialog);
    return 0;
}

LRESULT CmdPreviewZoom(HWND dialog, WORD command, WORD, HWND) {
    const int step = command == IDC_PAGE_ZOOM_IN ? 1 : -1;
    pageSetup.previewZoom = std::clamp(pageSetup.previewZoom + step, 0, largestDivisor - 1);
    ShowPageSetup(dialog);
    return 0;
}

LRESULT CmdPrinter(HWND dialog, WORD command, WORD notification, HWND control) {
    CmdPrintSetup(dialog, command, notification, control);
    ShowPageSetup(dialog);
    return 0;
}

LRESULT CmdMargin(HWND dialog, WORD edit, WORD notification, HWND) {
    const std::optional<int> typed = TypedNumber(dialog, edit, notification, {.range = marginRange, .whenRefused = 0});
    if (!typed || ControlText(dialog, edit).empty())
        return 0;
    pageSetup.margins[edit - IDC_PAGE_LEFT] = *typed;
    if (edit == IDC_PAGE_RIGHT && pageSetup.autoSize) {
        pageSetup.margins[bottomMargin] = *typed;
        SetEditNumber(dialog, IDC_PAGE_BOTTOM, *typed);
    }
    return 0;
}

constexpr CMD rgcmdPageSetup[] = {
    {{IDC_PAGE_COMPUTE_SIZE, IDC_PAGE_CUSTOM}, CmdApply},
    {{IDC_PAGE_CENTER, IDC_PAGE_AUTO_SIZE}, CmdApply},
    {IDC_PAGE_APPLY, CmdApply},
    {{IDC_PAGE_LEFT, IDC_PAGE_BOTTOM}, CmdMargin},
    {{IDC_PAGE_ZOOM_IN, IDC_PAGE_ZOOM_OUT}, CmdPreviewZoom},
    {IDC_PAGE_PRINT_SETUP, CmdPrinter},
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdShowHelp<HelpTopic::PageSetup>},
};
constexpr CMDI cmdiPageSetup{rgcmdPageSetup};

constexpr MSD rgmsdPageSetup[] = {
    {WM_INITDIALOG, MsgPageSetupInit},
    {WM_COMMAND, MsgCommand<cmdiPageSetup>},
    {WM_DRAWITEM, MsgPageSetupDrawItem},
};
constexpr MSDI msdiPageSetup{rgmsdPageSetup};

}  // namespace

LRESULT CmdPrintPageSetup(HWND owner, WORD, WORD, HWND) {
    if (HasImage())
        RunDialog<msdiPageSetup>("PageSetupBox", owner);
    return 0;
}
