#include "setup/uninstall/backdrop.h"

#include <string_view>

#include "common/pixels/layer_header.h"
#include "setup/shared/main_window.h"

namespace {

constexpr int brightestIndex = 255;

// Rows count from the bottom, which is the brightest.
void FillGradient(PixelView pixels) {
    const int rowsPerIndex = pixels.height / brightestIndex + 1;
    for (int y = 0; y < pixels.height; ++y)
        std::ranges::fill(pixels.Row(y), static_cast<uint8_t>(brightestIndex - y / rowsPerIndex));
}

void DrawTitle(HBITMAP bitmap) {
    constexpr std::string_view title = "Korvelt - Uninstall";
    constexpr LOGFONT titleFont{.lfHeight = 42,
                                .lfWidth = 20,
                                .lfWeight = FW_HEAVY,
                                .lfCharSet = DEFAULT_CHARSET,
                                .lfQuality = PROOF_QUALITY,
                                .lfPitchAndFamily = FF_ROMAN};
    constexpr struct {
        Point place;
        COLORREF color;
    } shadowAndFace[] = {{{10, 10}, RGB(0, 0, 128)}, {{13, 11}, RGB(0, 0, 255)}};

    const GdiObject<HFONT> font(CreateFontIndirect(&titleFont));
    const BitmapDC dc(bitmap);
    const Selected selectedFont(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    for (const auto& [place, color] : shadowAndFace) {
        SetTextColor(dc, color);
        TextOut(dc, place.x, place.y, title.data(), title.size());
    }
}

}  // namespace

GdiObject<HBITMAP> Loading(Size size) {
    std::optional<LayerHeader> header = LayerHeader::For(size.width, size.height, 8);
    if (!header)
        return nullptr;
    std::ranges::copy(BlueRamp(), header->colors);

    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, header->Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits)
        return nullptr;
    FillGradient(header->View(static_cast<uint8_t*>(bits)));
    DrawTitle(bitmap.get());
    return bitmap;
}
