// The same picture at another number of bits a pixel. In a packed byte the first pixel has the highest bits.

#include "libs/dibkit/bitmap.h"

namespace {

// `target` starts out as zeros.
using RowConverter = void (*)(const LayerHeader& header, const uint8_t* source, uint8_t* target);

// How far a pixel's bits lie from the low end of its byte. At 4 bits, pixel 0 gives 4 and pixel 1
// gives 0; at 1 bit, pixel 0 gives 7.
template <unsigned bits>
constexpr unsigned ShiftOf(unsigned x) {
    return 8 - bits - x % (8 / bits) * bits;
}

template <unsigned bits>
void UnpackRow(const LayerHeader& header, const uint8_t* source, uint8_t* target) {
    // The mask removes the pixels to the left in the same byte: 0xA7 at 4 bits gives 10, then 7.
    for (unsigned x = 0, width = header.biWidth; x < width; ++x)
        target[x] = source[x / (8 / bits)] >> ShiftOf<bits>(x) & (ColorCount(bits) - 1);
}

template <unsigned bits>
void PackRow(const LayerHeader& header, const uint8_t* source, uint8_t* target) {
    // The pixels of a byte are gathered by OR, which is why the target must start as zeros. An
    // index too large for the new depth loses its high bits: 18 becomes 2 at 4 bits.
    for (unsigned x = 0, width = header.biWidth; x < width; ++x)
        target[x / (8 / bits)] |= (source[x] & (ColorCount(bits) - 1)) << ShiftOf<bits>(x);
}

void LookUpRow(const LayerHeader& header, const uint8_t* source, uint8_t* target) {
    std::transform(source, source + header.biWidth, reinterpret_cast<Bgr*>(target),
                   [&](uint8_t index) { return ToBgr(header.colors[index]); });
}

struct Conversion {
    int from, to;
    RowConverter convertRow;
};

constexpr Conversion toTrueColor{8, 24, LookUpRow};
// A pair that is not listed here, such as 1 to 24, makes changeBits return null.
constexpr Conversion conversions[] = {
    {1, 8, UnpackRow<1>}, {4, 8, UnpackRow<4>}, {8, 1, PackRow<1>}, {8, 4, PackRow<4>}, toTrueColor,
};

Dib Convert(const LayerHeader* header, const uint8_t* bits, Conversion conversion, Progress progress = {}) {
    if (!bits || !IsSound(header, conversion.from))
        return {};
    Dib result = Dib::Allocate(header->biWidth, header->biHeight, conversion.to);
    if (!result)
        return {};

    const int64_t sourceStride = RowStride(header->biWidth, conversion.from);
    const ProgressRun run(progress, header->biHeight);
    for (int y = 0; y < header->biHeight; ++y) {
        conversion.convertRow(*header, bits + y * sourceStride, result.bits.data() + y * result.header.Stride());
        run.Step();
    }
    return result;
}

}  // namespace

uint8_t* WINAPI changeBits(HGLOBAL block, uint8_t* bits, BYTE from, BYTE to, BOOL update) {
    const auto conversion =
        std::ranges::find_if(conversions, [=](Conversion known) { return known.from == from && known.to == to; });
    if (conversion == std::end(conversions))
        return nullptr;

    const LockedHeader header(block);
    Dib result = Convert(header.get(), bits, *conversion);
    // Without an update the caller gets the new pixels and keeps the old ones and the header as
    // they were. Only exactly TRUE asks for an update; another nonzero value does not.
    if (!result || update != TRUE)
        return result.bits.Detach();
    // Released only once the conversion has succeeded, so a failure leaves the caller's pixels in
    // place.
    ReleasePages(bits);
    return HandOver(std::move(result), *header);
}

// Unlike changeBits with an update, this does not release `bits`, which the caller still owns.
uint8_t* WINAPI changeBPP824(HGLOBAL block, const uint8_t* bits, ProgressBegin begin, ProgressStep step,
                             ProgressEnd end) {
    const LockedHeader header(block);
    Dib result = Convert(header.get(), bits, toTrueColor, {begin, step, end});
    return result ? HandOver(std::move(result), *header) : nullptr;
}
