// Scales an image of 8 or 24 bits by leaving out or repeating its columns and rows.

#include "common/pixels/stepping.h"
#include "libs/dibkit/bitmap.h"

namespace {

constexpr int longestSide = 32767;

// Each side has a run of the bar, of which one that keeps its length reports only the end.
Progress SideProgress(Progress progress, int oldLength, int newLength) {
    return oldLength != newLength ? progress : Progress{.end = progress.end};
}

void Scale(ConstPixelView source, PixelView target, Progress progress) {
    const std::vector<int> columns = DecimalSteps(source.width, target.width);
    ProgressRun(SideProgress(progress, source.width, target.width), target.width).Steps(target.width);

    const Progress rowProgress = SideProgress(progress, source.height, target.height);
    const ProgressRun run(rowProgress, target.height);
    SamplePixels(source, target, columns, DecimalSteps(source.height, target.height), rowProgress.step);
}

}  // namespace

uint8_t* WINAPI ResizeBM(int width, int height, HGLOBAL block, uint8_t* bits, ProgressBegin begin, ProgressStep step,
                         ProgressEnd end) {
    const LockedHeader header(block);
    const ConstPixelView source = CheckedView(header.get(), bits);
    if (!source || header->biBitCount != source.bytesPerPixel * 8 || width > longestSide || height > longestSide)
        return nullptr;
    Dib result = Dib::Allocate(width, height, header->biBitCount);
    if (!result)
        return nullptr;

    Scale(source, result.Pixels(), {begin, step, end});
    result.header.biClrUsed = header->biClrUsed;
    static_cast<BITMAPINFOHEADER&>(*header) = result.header;
    ReleasePages(bits);
    return result.bits.Detach();
}
