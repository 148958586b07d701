#include "tests/support/pictures.h"

#include <cstring>
#include <random>
#include <sstream>

#include "common/win/files.h"
#include "common/win/text.h"
#include "tests/support/host.h"

namespace {

int ValueAt(ConstPixelView pixels, int x, int y) {
    int value = 0;
    std::memcpy(&value, pixels.At(x, y), pixels.bytesPerPixel);
    return value;
}

}  // namespace

Dib DibOf(int bitCount, const Rows& rows) {
    Dib dib = Dib::Allocate(rows[0].size(), rows.size(), bitCount);
    const PixelView pixels = dib.Pixels().TopDown();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            std::memcpy(pixels.At(x, y), &rows[y].at(x), pixels.bytesPerPixel);
    return dib;
}

Rows RowsOf(ConstPixelView pixels) {
    Rows rows(pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            rows[y].push_back(ValueAt(pixels.TopDown(), x, y));
    return rows;
}

Colors ColorsOf(std::span<const RGBQUAD> table) {
    Colors colors;
    for (RGBQUAD entry : table)
        colors.push_back(entry.rgbRed << 16 | entry.rgbGreen << 8 | entry.rgbBlue);
    return colors;
}

Dib RandomDib(Size size, int depth, unsigned seed) {
    std::mt19937 random(seed);
    Dib dib = Dib::Allocate(size.width, size.height, std::max(depth, 8));
    dib.header.biClrUsed = ColorCount(depth);
    for (RGBQUAD& color : dib.header.UsedColors())
        color = ToQuad(static_cast<COLORREF>(random()));
    for (int y = 0; y < size.height; ++y)
        for (uint8_t& byte : dib.Pixels().Row(y))
            byte = static_cast<uint8_t>(random() % ColorCount(depth));
    return dib;
}

Dib ShownColors(const Dib& dib) {
    if (dib.header.biBitCount == 24)
        return dib.Clone();
    Dib shown = Dib::Allocate(dib.header.biWidth, dib.header.biHeight, 24);
    for (int y = 0; y < dib.header.biHeight; ++y)
        std::ranges::transform(dib.Pixels().Row(y), shown.Pixels().RowOf<Bgr>(y).begin(),
                               [&](uint8_t index) { return ToBgr(dib.header.colors[index]); });
    return shown;
}

Bgr ColorAt(const Dib& dib, Point pixel) {
    return dib.Pixels().TopDown().RowOf<Bgr>(pixel.y)[pixel.x];
}

Rect BoundsOfColor(const Dib& dib, Bgr color) {
    Rect bounds;
    for (int y = 0; y < dib.Extent().height; ++y)
        for (int x = 0; x < dib.Extent().width; ++x)
            if (ColorAt(dib, {x, y}) == color)
                bounds = Union(bounds, {x, y, 1, 1});
    return bounds;
}

testing::AssertionResult PixelsMatch(ConstPixelView actual, ConstPixelView expected, int tolerance) {
    if (!actual || !expected || actual.Extent() != expected.Extent() || actual.bytesPerPixel != expected.bytesPerPixel)
        return testing::AssertionFailure()
               << actual.Extent() << " pixels of " << actual.bytesPerPixel << " bytes, expected " << expected.Extent()
               << " of " << expected.bytesPerPixel;
    actual = actual.TopDown();
    expected = expected.TopDown();
    for (int y = 0; y < actual.height; ++y)
        for (size_t i = 0; i < actual.Row(y).size(); ++i)
            if (std::abs(actual.Row(y)[i] - expected.Row(y)[i]) > tolerance) {
                const int x = static_cast<int>(i) / actual.bytesPerPixel;
                return testing::AssertionFailure() << Format("pixel (%d, %d) is 0x%06X, expected 0x%06X", x, y,
                                                             ValueAt(actual, x, y), ValueAt(expected, x, y));
            }
    return testing::AssertionSuccess();
}

void Convert(const std::string& arguments) {
    EXPECT_TRUE(RunOnHost("convert " + arguments)) << "convert " << arguments;
}

Dib ReadWithImageMagick(const std::string& path) {
    if (!RunOnHost(
            "convert '" + HostPath(path) +
            "' -auto-orient -alpha off -colorspace sRGB -depth 8 -flip -print '%w %h' bgr:magick.pixels >magick.size"))
        return {};
    Size size;
    std::istringstream(std::string(BytesAsText(ReadBytes("magick.size")))) >> size.width >> size.height;
    const Bytes pixels = ReadBytes("magick.pixels");
    Dib dib = Dib::Allocate(size.width, size.height, 24);
    CopyPixels({pixels.data(), size.width, size.height, 3, 3 * size.width}, dib.Pixels());
    DeleteFile("magick.size");
    DeleteFile("magick.pixels");
    return dib;
}

void WriteWithImageMagick(const Dib& dib, const std::string& output) {
    const Size size = dib.Extent();
    Bytes pixels(3 * size.width * size.height);
    CopyPixels(ShownColors(dib).Pixels().TopDown(), {pixels.data(), size.width, size.height, 3, 3 * size.width});
    WriteBytes("magick.pixels", pixels);
    Convert(Format("-size %dx%d -depth 8 bgr:magick.pixels %s", size.width, size.height, output.c_str()));
    DeleteFile("magick.pixels");
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, Rect rect) {
    return out << rect.Extent() << " at " << rect.Origin();
}
