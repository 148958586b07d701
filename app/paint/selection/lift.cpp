#include "app/paint/selection/lift.h"

#include "app/paint/brush/objects.h"
#include "app/paint/brush/outlines.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/outline.h"
#include "app/paint/selection/selection_pixels.h"
#include "app/shell/document/notify.h"
#include "common/win/header_block.h"

namespace {

// Any colour of the image may come into it, even past the table that a file gave.
Picture BlankSelection(Size size) {
    Picture picture = Picture::Like(ActiveSlot().MainLayer().layerHeader(), size);
    picture.dib.header.biClrUsed = ColorCount(ActiveSlot().slotBpp);
    return picture;
}

void CutHole(Rect box, MaskView shape, MaskView protection) {
    Slot& slot = ActiveSlot();
    const PixelView hole = ActiveLayer().layerBits().TopDown().Part(box);
    if (slot.activeLayer > 0)
        CopyUnmasked(slot.layers[slot.activeLayer - 1].layerBits().TopDown().Part(box), hole, shape, protection);
    else
        FillUnmasked(hole, slot.RolePixel(brushRole), shape, protection);
}

// The selection's mask says which pixels of the box it takes. Nothing can fail any more.
void TakePixels(PreparedSelection selection, Rect box, Layer& protecting) {
    const MaskView shape = selection.picture.Mask().TopDown();
    CopyUnmasked(ActiveLayer().layerBits().TopDown().Part(box), selection.picture.Pixels().TopDown(), shape, shape);
    if (ActiveSlot().brushEnabled)
        CutHole(box, shape, protecting.layerMask().TopDown().Part(box));
    StartSelectionEdit(std::move(selection), box.Origin());
}

void TakeUnprotectedPixels(PreparedSelection selection, Rect box) {
    Layer& main = ActiveSlot().MainLayer();
    AddMask(main.layerMask().TopDown().Part(box), selection.picture.Mask().TopDown());
    TakePixels(std::move(selection), box, main);
}

// A shaped selection has its mask to leave things out, and shows all the rest.
void SwitchTransparencyOff() {
    if (std::exchange(ActiveSlot().transparentEnabled, false))
        RefreshPaletteBar();
}

// A mask of the layer's size, with its zeros on the region. Empty when memory is short.
PageBuffer FindColourRegion(Point seed) {
    const Picture& layer = ActiveLayer().picture;
    PageBuffer region = PageBuffer::Allocate(layer.mask.size());
    std::ranges::fill(region.Bytes(), outsideSelection);
    const FillResult result = FillCurImageMask2(HeaderBlock(layer.dib.header), layer.dib.bits.data(), region.data(),
                                                seed.x, seed.y, 0, 0, fillStyle, FALSE, insideSelection);
    return result == FillResult::Filled ? std::move(region) : PageBuffer{};
}

}  // namespace

bool LiftSelection(Rect box, LiftShape shape) {
    box = HasImage() ? Intersection(box, Rect::Of(ActiveSlot().slotSize())) : Rect{};
    if (box.Empty())
        return false;
    DropSelection(DropMode::Keep);

    Picture picture = BlankSelection(box.Extent());
    if (picture && shape == LiftShape::Ellipse && !MaskEllipse(picture.Mask()))
        picture = {};
    std::optional<PreparedSelection> selection = PrepareSelection(std::move(picture));
    if (!selection)
        return false;

    if (shape == LiftShape::Ellipse)
        SoftenEllipseEdge(box);
    else
        SoftenRectangleEdge(box);
    TakeUnprotectedPixels(std::move(*selection), box);
    return true;
}

bool LiftPolygonSelection(std::span<const Point> outline) {
    const Rect box = OutlineBounds(outline);
    if (std::min(box.width, box.height) < smallestOutlineSide)
        return false;
    DropSelection(DropMode::Keep);

    Picture picture = BlankSelection(box.Extent());
    if (picture && !MaskOutsideOutline(outline, picture))
        picture = {};
    std::optional<PreparedSelection> selection = PrepareSelection(std::move(picture));
    if (!selection)
        return false;

    SoftenOutline(outline);
    SwitchTransparencyOff();
    TakeUnprotectedPixels(std::move(*selection), box);
    return true;
}

bool ColourRegionSelect(Point seed) {
    DropSelection(DropMode::Keep);
    const Rect image = Rect::Of(ActiveSlot().slotSize());
    const PageBuffer found = FindColourRegion(NearestInside(image, seed));
    if (!found) {
        ReportOutOfMemory();
        return false;
    }

    // The box has a spare column on the left and a spare row below, where the image has room for them.
    const MaskView region = MaskView{found.data(), image.width, image.height, 1, image.width}.TopDown();
    const Rect bounds = UnmaskedBounds(region);
    const Rect box = Intersection(Union(bounds, bounds.Moved({-1, 1})), image);
    std::optional<PreparedSelection> selection = PrepareSelection(BlankSelection(box.Extent()));
    if (!selection)
        return false;

    CopyPixels(region.Part(box), selection->picture.Mask().TopDown());
    SwitchTransparencyOff();
    TakePixels(std::move(*selection), box, ActiveLayer());
    return true;
}
