// The 1064-byte description of a bitmap that the editor and all its libraries share: an info header and room for 256
// colours, whatever the depth. It crosses library boundaries as a movable global block (common/win/header_block.h).
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "common/pixels/image_size.h"
#include "common/pixels/pixel_view.h"

// The colours that a depth can index. 24-bit headers carry a table of 256 too, for display on palette screens.
constexpr int ColorCount(int bitCount) {
    return bitCount < 8 ? 1 << bitCount : 256;
}

struct LayerHeader : BITMAPINFOHEADER {
    RGBQUAD colors[256];

    // An uncompressed bottom-up bitmap with ColorCount(bitCount) black colours; nothing if ImageBytes refuses it.
    static std::optional<LayerHeader> For(int64_t width, int64_t height, int bitCount);

    // Changes the size and bit count, and biSizeImage with them. False, with no change, if ImageBytes refuses them.
    [[nodiscard]] bool Reshape(int64_t width, int64_t height, int bitCount);

    // The size of the pixels, from width, height and depth alone; nothing for a header that describes no bitmap.
    std::optional<size_t> Bytes() const { return ImageBytes(biWidth, biHeight, biBitCount); }
    int Stride() const { return static_cast<int>(RowStride(biWidth, biBitCount)); }
    Size Extent() const { return {biWidth, biHeight}; }

    std::span<RGBQUAD> UsedColors() { return {colors, std::min<size_t>(biClrUsed, 256)}; }
    std::span<const RGBQUAD> UsedColors() const { return {colors, std::min<size_t>(biClrUsed, 256)}; }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }

    // The rows of `bits` as this header describes them. The bit count is 8 or 24.
    template <typename Byte>
    BasicPixelView<Byte> View(Byte* bits) const {
        return {bits, biWidth, biHeight, biBitCount / 8, Stride()};
    }
};
static_assert(sizeof(LayerHeader) == 1064);
