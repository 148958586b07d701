#include "common/pixels/view_geometry.h"

#include "common/pixels/stepping.h"

namespace {

struct AxisView {
    int origin, extent;   // in window pixels
    int scroll, visible;  // in image pixels
};

AxisView FitAxis(int image, int zoom, int origin, int room, int scroll) {
    const int whole = ToWindowLength(image, zoom);
    if (whole <= room)
        return {origin + (room - whole) / 2, whole, 0, image};

    int visible = ToImageLength(room, zoom);
    scroll = std::clamp(scroll, 0, image - visible);
    // An enlarged pixel that the window's edge cuts through.
    if (ToWindowLength(visible, zoom) < room && scroll + visible < image)
        ++visible;
    return {origin, ToWindowLength(visible, zoom), scroll, visible};
}

int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

Size ScrollBarRoom(Size view, Size room, Size bars) {
    Size taken;
    // Each bar can make the other one necessary.
    for (int pass = 0; pass < 2; ++pass) {
        taken.height = view.width > room.width - taken.width ? bars.height : 0;
        taken.width = view.height > room.height - taken.height ? bars.width : 0;
    }
    return taken;
}

Viewport FitViewport(Size image, int zoom, Rect area, Point scroll) {
    const AxisView across = FitAxis(image.width, zoom, area.x, std::max(area.width, 0), scroll.x);
    const AxisView down = FitAxis(image.height, zoom, area.y, std::max(area.height, 0), scroll.y);
    return {zoom,
            {across.origin, down.origin, across.extent, down.extent},
            {across.scroll, down.scroll, across.visible, down.visible}};
}

int FocusScroll(int focus, int room, int zoom) {
    return ToImageLength(focus, zoom) / 2 + ToImageLength(focus - room / 2, zoom);
}

std::vector<int> ViewSteps(int visible, int zoom) {
    const int extent = ToWindowLength(visible, zoom);
    // A running sum in single precision would put the edges of pixels enlarged twelve times beside their places.
    return zoom > actualSizeZoom ? DecimalSteps(visible, extent) : NearestSteps(visible, extent);
}

Rect WindowAreaOf(const Viewport& view, Rect area) {
    // The steps of a reduced view stray from the plain mapping, which rounds as well.
    const int slack = view.slotZoom < actualSizeZoom ? 2 : 0;
    area = Intersection(area, view.viewScroll);
    return area.Empty() ? Rect{} : Intersection(view.ToWindow(area).Grown(slack), view.viewRect);
}

std::vector<int> GridLines(int start, int spacing, Span visible, int zoom) {
    constexpr int closest = 2;
    spacing *= DivideRoundingUp(std::max(closest, ToImageLength(closest, zoom)), spacing);
    std::vector<int> lines;
    const int skipped = DivideRoundingUp(std::max(visible.begin - start, 0), spacing);
    for (int position = start + skipped * spacing; position < visible.end; position += spacing)
        lines.push_back(ToWindowLength(position, zoom) - ToWindowLength(visible.begin, zoom));
    return lines;
}
