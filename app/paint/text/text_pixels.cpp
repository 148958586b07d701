/*
 * Measures text and draws it as a picture. GDI draws the letters only into an 8-bit canvas that
 * becomes the mask, and the ink is then filled in wherever the mask is clear, so the colours never
 * pass through GDI.
 */
#include "app/paint/text/text_pixels.h"

#include <ranges>

#include "app/paint/brush/byte_canvas.h"
#include "app/paint/selection/selection_pixels.h"
#include "common/pixels/mask_runs.h"
#include "common/win/guards.h"
#include "common/win/window.h"

namespace {

// Draws the mask's own values, so that no colour of the image can be mistaken for another.
bool DrawTextMask(const std::string& text, HFONT font, PixelView mask) {
    ByteCanvas canvas(mask.Extent());
    if (!canvas)
        return false;
    // The canvas starts as all outside, and the transparent background mode below keeps GDI from
    // painting the boxes around the letters. Only the strokes become inside.
    FillBytes(canvas.Pixels(), outsideSelection);

    const BitmapDC dc(canvas.Bitmap());
    const Selected selected(dc, font);
    SetTextColor(dc, ToColorRef(Gray(insideSelection)));
    SetBkMode(dc, TRANSPARENT);
    RECT area = ToRECT(mask.Bounds());
    DrawText(dc, text.c_str(), -1, &area, DT_WORDBREAK | DT_EXTERNALLEADING | DT_NOPREFIX);
    CopyPixels(canvas.Pixels(), mask);
    return true;
}

}  // namespace

Size MeasureText(const std::string& text, HFONT font) {
    const WindowDC dc(nullptr);
    const Selected selected(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);

    // Starts one leading short, since n lines have n - 1 gaps: two lines of height 20 with leading
    // 3 take -3 + 23 + 23 = 43.
    Size size{0, -metrics.tmExternalLeading};
    for (const auto line : std::views::split(text, '\n')) {
        SIZE extent{};
        GetTextExtentPoint32(dc, line.data(), static_cast<int>(line.size()), &extent);
        size.width = std::max<int>(size.width, extent.cx);
        size.height += metrics.tmExternalLeading + metrics.tmHeight;
    }
    if (metrics.tmItalic)
        size.width += size.height / 3;
    return size;
}

bool DrawTextPicture(const std::string& text, HFONT font, Bgr ink, Bgr paper, Picture& picture) {
    if (!DrawTextMask(text, font, picture.Mask()))
        return false;
    FillPixels(picture.Pixels(), paper);
    // There is only one mask to respect, so it serves as both.
    FillUnmasked(picture.Pixels(), ink, picture.Mask(), picture.Mask());
    return true;
}

void HollowText(Picture& picture) {
    const PixelView mask = picture.Mask();
    // In a palette picture a run from 5 to 9 keeps pixel 5 and is masked from 6 on; in 24 bits it
    // is masked whole. A run that begins in the last two columns is left alone.
    const int kept = picture.Pixels().bytesPerPixel == 1 ? 1 : 0;
    for (int y = 0; y < mask.height; ++y)
        for (Span run : UnmaskedRuns(mask.Row(y)))
            if (run.Length() >= kept + 2 && run.begin + 2 < mask.width)
                std::ranges::fill(mask.Row(y, {run.begin + kept, run.end}), outsideSelection);
}
