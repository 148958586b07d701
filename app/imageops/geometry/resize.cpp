/*
 * Stretches pixels and mask separately into a new picture with the source's header; only the pixel
 * pass is given the progress step.
 */
#include "app/imageops/geometry/resize.h"

#include "common/pixels/stepping.h"

Picture ResizePicture(const Picture& source, Size size, Progress progress) {
    Picture result = Picture::ForOverwrite(source.dib.header, size);
    if (!result)
        return {};
    const ProgressRun run(progress, size.height);
    StretchPixels(source.Pixels(), result.Pixels(), progress.step);
    StretchPixels(source.Mask(), result.Mask());
    return result;
}
