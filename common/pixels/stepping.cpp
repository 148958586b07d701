#include "common/pixels/stepping.h"

#include <cstring>

namespace {

void SampleRow(std::span<const uint8_t> source, std::span<uint8_t> target, std::span<const int> columns) {
    for (size_t x = 0; x < target.size(); ++x)
        target[x] = source[columns[x]];
}

void SampleRow(std::span<const Bgr> source, std::span<Bgr> target, std::span<const int> columns) {
    // Four bytes move faster than three. The spare byte is overwritten by the next pixel, and the last pixel of
    // either row, which has no spare byte after it, is left to the second loop.
    const int lastColumn = static_cast<int>(source.size()) - 1;
    size_t x = 0;
    for (; x + 1 < target.size() && columns[x] < lastColumn; ++x)
        std::memcpy(&target[x], &source[columns[x]], 4);
    for (; x < target.size(); ++x)
        target[x] = source[columns[x]];
}

}  // namespace

std::vector<int> NearestSteps(int sourceLength, int targetLength, FloatAccumulator::Carry carry) {
    std::vector<int> steps(targetLength);
    FloatAccumulator advance(sourceLength, targetLength, carry);
    int position = 0;
    for (int& step : steps) {
        step = position;
        position += std::min(advance.Next(), sourceLength - 1 - position);
    }
    return steps;
}

std::vector<int> DecimalSteps(int sourceLength, int targetLength) {
    std::vector<int> steps;
    steps.reserve(targetLength);
    DecimalAccumulator share(targetLength, sourceLength, DecimalAccumulator::fiveDigits);
    for (int position = 0; position < sourceLength; ++position)
        steps.insert(steps.end(), share.Next(), position);
    // The cut-off fraction falls a little short; the last source position makes up for it.
    steps.resize(targetLength, sourceLength - 1);
    return steps;
}

void SamplePixels(ConstPixelView source, PixelView target, std::span<const int> columns, std::span<const int> rows,
                  ProgressStep step) {
    WithPixelType(source, [&]<typename Pixel>(Pixel) {
        for (int y = 0; y < target.height; ++y) {
            if (y > 0 && rows[y] == rows[y - 1])
                std::memcpy(target.At(0, y), target.At(0, y - 1), target.Row(y).size());
            else
                SampleRow(source.RowOf<Pixel>(rows[y]), target.RowOf<Pixel>(y), columns);
            if (step)
                step();
        }
    });
}

void StretchPixels(ConstPixelView source, PixelView target, ProgressStep step) {
    SamplePixels(source, target, NearestSteps(source.width, target.width), NearestSteps(source.height, target.height),
                 step);
}
