/*
 * Makes pictures whose bitmap and mask are allocated together, and copies one onto a canvas of
 * another size. If either allocation fails the result is an empty Picture, never half of one.
 */
#include "common/pixels/picture.h"

Picture Picture::From(Dib dib) {
    if (!dib)
        return {};
    PageBuffer mask = PageBuffer::Allocate(int64_t{dib.header.biWidth} * dib.header.biHeight);
    return mask ? Picture{std::move(dib), std::move(mask)} : Picture{};
}

Picture Picture::ForOverwrite(const LayerHeader& model, Size size) {
    Dib dib = Dib::ForOverwrite(model, size);
    PageBuffer mask = dib ? PageBuffer::ForOverwrite(int64_t{size.width} * size.height) : PageBuffer{};
    return mask ? Picture{std::move(dib), std::move(mask)} : Picture{};
}

Picture Picture::Clone() const {
    Picture copy{dib.Clone(), PageBuffer::CopyOf(mask.Bytes())};
    return copy.dib && copy.mask ? std::move(copy) : Picture{};
}

Picture PlaceOnCanvas(const Picture& source, Size canvas, Point place, Bgr fill, uint8_t maskFill) {
    Picture result = Picture::ForOverwrite(source.dib.header, canvas);
    if (!result)
        return {};

    const Rect covered = Intersection(Rect::At(place, source.Extent()), Rect::Of(canvas));
    // ForOverwrite leaves old memory contents, so unless the copy reaches the whole canvas,
    // everything is filled first and the copy then goes over it.
    if (covered != Rect::Of(canvas)) {
        FillPixels(result.Pixels(), fill);
        FillBytes(result.Mask(), maskFill);
    }
    if (!covered.Empty()) {
        // The same rectangle in the source's coordinates: with place.x at -10, canvas column 0
        // comes from source column 10.
        const Rect taken = covered.Moved(Point{} - place);
        CopyPixels(source.Pixels().TopDown().Part(taken), result.Pixels().TopDown().Part(covered));
        CopyPixels(source.Mask().TopDown().Part(taken), result.Mask().TopDown().Part(covered));
    }
    return result;
}
