#include "libs/dibkit/outline.h"

#include <utility>
#include <vector>

namespace {

enum class EdgePixels { Kept, Painted };

// Paints the pixels that touch a shape without being part of it. What the shape has on the image's edge touches
// nothing. A row is judged before its neighbour is painted, so the line does not feed on itself.
template <typename Pixel>
void Surround(const Canvas& canvas, auto inShape, Pixel color, EdgePixels edgePixels) {
    const ConstPixelView pixels = canvas.pixels;
    const Rect interior = pixels.Bounds().Grown(-1);

    // Column x is at x + 1, so that every column has two neighbours.
    const auto shapeInRow = [&](int y) {
        std::vector<uint8_t> flags(pixels.width + 2);
        for (int x = interior.x; interior.Contains({x, y}); ++x)
            flags[x + 1] = inShape(pixels.RowOf<Pixel>(y)[x]);
        return flags;
    };

    std::vector<uint8_t> below = shapeInRow(-1), here = shapeInRow(0);
    for (int y = 0; y < pixels.height; ++y) {
        std::vector<uint8_t> above = shapeInRow(y + 1);
        const std::span<const Pixel> row = pixels.RowOf<Pixel>(y);
        for (int x = 0; x < pixels.width; ++x) {
            const bool touching = below[x + 1] || above[x + 1] || here[x] || here[x + 2];
            if (inShape(row[x]) ? edgePixels == EdgePixels::Painted && !interior.Contains({x, y}) : touching)
                canvas.Paint(x, y, color);
        }
        below = std::exchange(here, std::move(above));
    }
}

}  // namespace

void DrawOutline(const Canvas& canvas, Bgr transparent, Bgr color) {
    WithPixelType(canvas.pixels, [&]<typename Pixel>(Pixel) {
        const auto opaque = [=](Pixel pixel) { return pixel != PixelOf<Pixel>(transparent); };
        Surround(canvas, opaque, PixelOf<Pixel>(color), EdgePixels::Kept);
    });
}

void DrawInnerOutline(const Canvas& canvas, Bgr transparent, Bgr color) {
    const auto sharesChannel = [=](Bgr pixel) {
        return pixel.red == transparent.red || pixel.green == transparent.green || pixel.blue == transparent.blue;
    };
    Surround(canvas, sharesChannel, color, EdgePixels::Painted);
}
