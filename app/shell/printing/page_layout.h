// Where a picture goes on a printer's page.
#pragma once

#include <array>

#include "common/pixels/geometry.h"

enum class PageStyle { ComputeSize, FitToPage, Custom };

// Of the Custom style. The right and bottom ones give the picture's width and height.
enum Margin { leftMargin, topMargin, rightMargin, bottomMargin, marginCount };

struct PageSetup {
    bool autoSize = true;  // the bottom margin follows the right one
    bool centerImage = true;
    PageStyle pageStyle = PageStyle::ComputeSize;
    int previewZoom = 3;
    std::array<int, marginCount> margins{0, 0, 50, 50};  // in percent of the picture's size
};

// All zero where there is no printer.
struct PrinterMetrics {
    Size page;        // in the printer's pixels
    Size resolution;  // in pixels an inch
};

// In the printer's pixels; it may reach beyond the page. Empty where there is no printer.
Rect PlaceOnPage(Size picture, const PageSetup& setup, const PrinterMetrics& printer);
