#include "app/shell/printing/page_layout.h"

#include <cstdint>

namespace {

// Far beyond any page, and short enough for two such lengths to be added.
int Limited(int64_t length) {
    return static_cast<int>(std::min<int64_t>(length, INT32_MAX / 2));
}

Rect AsWideAsPage(Size picture, bool centered, const PrinterMetrics& printer) {
    const auto [page, resolution] = printer;
    const int height =
        Limited(int64_t{picture.height} * page.width * resolution.height / (int64_t{picture.width} * resolution.width));
    return {0, centered ? (page.height - height) / 2 : 0, page.width, height};
}

int MarginLength(int pictureLength, int percent, int resolution) {
    constexpr int twipsPerInch = 1440;
    return Limited((int64_t{pictureLength} * percent / 100 * twipsPerInch + resolution / 2) / resolution);
}

Rect ByMargins(Size picture, const std::array<int, marginCount>& margins, Size resolution) {
    const auto across = [&](Margin margin) { return MarginLength(picture.width, margins[margin], resolution.width); };
    const auto down = [&](Margin margin) { return MarginLength(picture.height, margins[margin], resolution.height); };
    return {across(leftMargin), down(topMargin), across(rightMargin), down(bottomMargin)};
}

}  // namespace

Rect PlaceOnPage(Size picture, const PageSetup& setup, const PrinterMetrics& printer) {
    if (Rect::Of(printer.page).Empty() || Rect::Of(printer.resolution).Empty())
        return {};
    switch (setup.pageStyle) {
    case PageStyle::ComputeSize: return AsWideAsPage(picture, setup.centerImage, printer);
    case PageStyle::FitToPage: return Rect::Of(printer.page);
    default: return ByMargins(picture, setup.margins, printer.resolution);
    }
}
