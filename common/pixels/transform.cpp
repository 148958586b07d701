#include "common/pixels/transform.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A quarter turn reads columns. It works in tiles, so that the cache still holds them when the next row is written.
constexpr Size turnTile{64, 64};

// Copies pixels that lie `step` bytes apart into a row.
void GatherPixels(const uint8_t* source, ptrdiff_t step, std::span<uint8_t> row) {
    for (uint8_t& pixel : row) {
        pixel = *source;
        source += step;
    }
}

// Between the two ends a pixel moves as four bytes, and the next one overwrites the byte too many.
void GatherPixels(const uint8_t* source, ptrdiff_t step, std::span<Bgr> row) {
    const ptrdiff_t last = std::ssize(row) - 1;
    std::memcpy(&row[0], source, sizeof(Bgr));
    for (ptrdiff_t x = 1; x < last; ++x)
        std::memcpy(&row[x], source + x * step, sizeof(uint32_t));
    std::memcpy(&row[last], source + last * step, sizeof(Bgr));
}

template <typename Pixel>
void Mirror(ConstPixelView source, PixelView target, const ProgressRun& run) {
    for (int y = 0; y < source.height; ++y) {
        GatherPixels(source.At(source.width - 1, y), -source.bytesPerPixel, target.RowOf<Pixel>(y));
        run.Step();
    }
}

template <typename Pixel>
void Turn(ConstPixelView source, PixelView target, const ProgressRun& run) {
    for (int band = 0; band < target.height; band += turnTile.height) {
        const int bandEnd = std::min(band + turnTile.height, target.height);
        for (int x = 0; x < target.width; x += turnTile.width) {
            const int length = std::min(turnTile.width, target.width - x);
            for (int y = band; y < bandEnd; ++y)
                GatherPixels(source.At(y, source.height - 1 - x), -source.stride,
                             target.RowOf<Pixel>(y).subspan(x, length));
        }
        run.Steps(bandEnd - band);
    }
}

void TransformPixels(ConstPixelView source, PixelView target, Transform transform, Progress progress) {
    const ProgressRun run(progress, target.height);
    WithPixelType(source, [&]<typename Pixel>(Pixel) {
        switch (transform) {
        case Transform::Flip: CopyPixels(source.TopDown(), target); return run.Steps(target.height);
        case Transform::Mirror: return Mirror<Pixel>(source, target, run);
        case Transform::QuarterTurn: return Turn<Pixel>(source, target, run);
        }
    });
}

Size SizeAfter(Size size, Transform transform) {
    return transform == Transform::QuarterTurn ? Size{size.height, size.width} : size;
}

}  // namespace

Dib TransformDib(const Dib& source, Transform transform, Progress progress) {
    Dib result = source ? Dib::ForOverwrite(source.header, SizeAfter(source.Extent(), transform)) : Dib{};
    if (result)
        TransformPixels(source.Pixels(), result.Pixels(), transform, progress);
    return result;
}

Picture TransformPicture(const Picture& source, Transform transform, Progress progress) {
    Picture result =
        source ? Picture::ForOverwrite(source.dib.header, SizeAfter(source.Extent(), transform)) : Picture{};
    if (result) {
        TransformPixels(source.Pixels(), result.Pixels(), transform, progress);
        TransformPixels(source.Mask(), result.Mask(), transform, {});
    }
    return result;
}

// Whole rows go through a spare one, as copies, which move far more bytes at a time than an exchange does.
void FlipPixels(PixelView pixels) {
    const PixelView upsideDown = pixels.TopDown();
    std::vector<uint8_t> spare(pixels.Row(0).size());
    for (int y = 0; y < pixels.height / 2; ++y) {
        std::ranges::copy(pixels.Row(y), spare.begin());
        std::ranges::copy(upsideDown.Row(y), pixels.Row(y).begin());
        std::ranges::copy(spare, upsideDown.Row(y).begin());
    }
}
