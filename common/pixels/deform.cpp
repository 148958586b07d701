#include "common/pixels/deform.h"

#include <numeric>

#include "common/pixels/rotation.h"
#include "common/pixels/stepping.h"

namespace {

// The lines that a perspective squeezes or a skew shifts.
enum class Lines { Rows, Columns };

// Lays out an area whose x runs along the lines and whose y counts them. It also turns such an area back.
constexpr Rect Oriented(Rect area, Lines lines) {
    return lines == Lines::Rows ? area : Rect{area.y, area.x, area.height, area.width};
}

// The angle's share of a length.
int ShareOf(int length, int angle) {
    return static_cast<int>(int64_t{length} * angle / fullTurn);
}

// Calls `work` for each band of neighbouring lines that have one offset. From the first line to the last the offset
// rises from 0 towards `reach`, or falls towards 0 for a negative one.
void ForEachBand(int lineCount, int reach, auto work) {
    FloatAccumulator rise(std::abs(reach), lineCount);
    int risen = 0;
    for (Span band; band.end < lineCount; band.begin = band.end) {
        int next = risen;
        for (; next == risen && band.end < lineCount; ++band.end)
            next = std::min(next + rise.Next(), std::abs(reach));
        work(band, reach < 0 ? -reach - risen : risen);
        risen = next;
    }
}

Picture Perspective(const Picture& source, MaskKind mask, Lines lines, int angle, uint8_t backdrop) {
    Picture result = BlankCanvas(source, mask, source.Extent());
    if (!result)
        return {};
    FillBytes(result.Pixels(), backdrop);

    const Rect all = Oriented(Rect::Of(source.Extent()), lines);
    ForEachBand(all.height, ShareOf(all.width, angle) / 2, [&](Span band, int offset) {
        const Rect from = Oriented({0, band.begin, all.width, band.Length()}, lines);
        const Rect to = Oriented({offset, band.begin, all.width - 2 * offset, band.Length()}, lines);
        if (to.Empty())
            return;
        StretchPixels(source.Pixels().Part(from), result.Pixels().Part(to));
        StretchPixels(source.Mask().Part(from), result.Mask().Part(to));
    });
    return result;
}

Picture Skew(const Picture& source, MaskKind mask, Lines lines, int angle) {
    const Rect all = Oriented(Rect::Of(source.Extent()), lines);
    const int reach = ShareOf(all.height, angle);
    Picture result =
        BlankCanvas(source, mask, Oriented({0, 0, all.width + std::abs(reach), all.height}, lines).Extent());
    if (!result)
        return {};

    ForEachBand(all.height, reach, [&](Span band, int offset) {
        const Rect from = Oriented({0, band.begin, all.width, band.Length()}, lines);
        const Rect to = Oriented({offset, band.begin, all.width, band.Length()}, lines);
        CopyPixels(source.Pixels().Part(from), result.Pixels().Part(to));
        CopyPixels(source.Mask().Part(from), result.Mask().Part(to));
    });
    return result;
}

// The source line of each line of a cylinder. Each half has three bands: a positive angle squeezes the outer one and
// stretches the inner one, a negative angle does the reverse, and the band between them keeps its scale.
std::vector<int> CylinderSteps(int length, int angle) {
    constexpr int weakestAngle = 4;
    std::vector<int> steps(length);
    std::iota(steps.begin(), steps.end(), 0);
    const int quarter = length / 4, squeezed = (length - ShareOf(length - 4, std::abs(angle))) / 4;
    if (std::abs(angle) < weakestAngle || quarter == 0 || squeezed == quarter)
        return steps;

    int line = 0, from = 0;
    const auto fillUpTo = [&](int end, FloatAccumulator advance) {
        for (; line < end; ++line) {
            steps[line] = from;
            steps[length - 1 - line] = length - 1 - from;
            from = std::min(from + advance.Next(), length - 1);
        }
    };
    const int outer = angle > 0 ? squeezed : quarter, inner = angle > 0 ? quarter : squeezed;
    fillUpTo(outer, {inner, outer});
    fillUpTo(2 * quarter - inner, {1, 1});
    fillUpTo(length - 2 * quarter, {outer, inner});
    return steps;
}

Picture Cylinder(const Picture& source, int angleX, int angleY) {
    Picture result = Picture::Like(source.dib.header, source.Extent());
    if (!result)
        return {};
    const std::vector<int> columns = CylinderSteps(source.Extent().width, angleX);
    const std::vector<int> rows = CylinderSteps(source.Extent().height, angleY);
    SamplePixels(source.Pixels(), result.Pixels(), columns, rows);
    SamplePixels(source.Mask(), result.Mask(), columns, rows);
    return result;
}

}  // namespace

Picture DeformPixels(const Picture& source, MaskKind mask, Deformation kind, int angle, uint8_t backdrop) {
    switch (kind) {
    case Deformation::PerspectiveX: return Perspective(source, mask, Lines::Columns, angle, backdrop);
    case Deformation::PerspectiveY: return Perspective(source, mask, Lines::Rows, angle, backdrop);
    case Deformation::CylinderX: return Cylinder(source, angle, 0);
    case Deformation::CylinderY: return Cylinder(source, 0, angle);
    case Deformation::CylinderXY: return Cylinder(source, angle, angle);
    case Deformation::SkewX: return Skew(source, mask, Lines::Rows, angle);
    case Deformation::SkewY: return Skew(source, mask, Lines::Columns, angle);
    default: return RotatePicture(source, mask, angle);
    }
}
