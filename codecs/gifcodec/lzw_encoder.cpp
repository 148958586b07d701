/*
 * Compresses pixels with LZW, carrying the current string from row to row and putting out its code
 * only when the next pixel makes a string that the table lacks. Codes collect in `packed`, and
 * each row ends by writing the full sub-blocks and moving the remainder to the front. When the
 * codes run out, a clear code is put and the table is emptied. Finish puts out the string still
 * pending, so it has to come after the last row.
 */
#include "codecs/gifcodec/lzw_encoder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t maxSubBlock = 255;
// This code is never given to a string: reaching it brings a restart, so nextCode stays below
// codeCount.
constexpr uint32_t highestCode = codeCount - 1;

}  // namespace

void LzwEncoder::Packer::Put(uint32_t code, std::span<uint8_t> bytes) {
    bits |= code << bitCount;
    bitCount += codeWidth;
    // All four bytes are stored, but length moves past the full ones only; the next Put overwrites
    // the others. With 7 bits pending, a 9-bit code fills two bytes and leaves none pending.
    std::memcpy(bytes.subspan(length, sizeof bits).data(), &bits, sizeof bits);
    length += bitCount / 8;
    bits >>= bitCount / 8 * 8;
    bitCount %= 8;
    // Widens after the code is out and before PutLine defines the next string, because a decoder
    // defines each string one code later. At width 9, the code put while nextCode is 512 still has
    // 9 bits and the following one has 10.
    codeWidth += nextCode >> codeWidth;
}

LzwEncoder::LzwEncoder(int codeSize)
    : codeSize(codeSize),
      clearCode(1u << codeSize),
      longerStrings(PageBuffer::Allocate(clearCode * codeCount * sizeof(uint16_t))),
      packer{.nextCode = clearCode + 2, .codeWidth = codeSize + 1u} {
    MakeRoom(1);
    packer.Put(clearCode, packed);
}

void LzwEncoder::PutLine(std::span<const uint8_t> row, FileWriter& file) {
    // A pixel puts at most one code and, on a restart, a clear code. Reserving for both up front
    // means that `packed` is not resized while `bytes` points into it.
    MakeRoom(2 * row.size());
    // Local copies stay in registers; members would be read again after every byte that is written.
    const std::span<uint16_t> longer = longerStrings.As<uint16_t>();
    const std::span<uint8_t> bytes = packed;
    const uint32_t mask = clearCode - 1;
    Packer out = packer;
    uint32_t code = prefix.value_or(row[0] & mask);

    for (uint8_t value : row.subspan(prefix ? 0 : 1)) {
        const uint32_t pixel = value & mask, place = pixel * codeCount + code;
        // Strings are numbered from clearCode + 2, so 0 is free to mean that there is none.
        if (longer[place] != 0) {
            code = longer[place];
            continue;
        }
        out.Put(code, bytes);
        code = pixel;
        if (out.nextCode < highestCode) {
            places[out.nextCode] = place;
            longer[place] = static_cast<uint16_t>(out.nextCode++);
        } else {
            // Restart works on the member, so the local copy is stored before it and fetched again
            // after it.
            packer = out;
            Restart();
            out = packer;
        }
    }
    prefix = code;
    packer = out;
    WriteSubBlocks(maxSubBlock, file);
}

void LzwEncoder::Finish(FileWriter& file) {
    MakeRoom(2);
    packer.Put(*prefix, packed);
    packer.Put(clearCode + 1, packed);
    if (packer.bitCount > 0)
        packed[packer.length++] = static_cast<uint8_t>(packer.bits);
    WriteSubBlocks(1, file);
    file.Write(BytesOf(GifBlock::Terminator));
}

void LzwEncoder::Restart() {
    // The decoder still reads at the old width here, so the clear code goes out before the width
    // is reset.
    packer.Put(clearCode, packed);
    packer.nextCode = clearCode + 2;
    packer.codeWidth = codeSize + 1;
    const std::span<uint16_t> longer = longerStrings.As<uint16_t>();
    for (uint32_t code = packer.nextCode; code < highestCode; ++code)
        longer[places[code]] = 0;
}

void LzwEncoder::MakeRoom(size_t codes) {
    // Two bytes hold a code of any width used here; the extra four are for Put, which stores a
    // whole word at `length`.
    packed.resize(std::max(packed.size(), packer.length + codes * sizeof(uint16_t) + sizeof packer.bits));
}

// Writes the packed bytes for as long as `shortest` of them are left.
void LzwEncoder::WriteSubBlocks(size_t shortest, FileWriter& file) {
    std::span<const uint8_t> rest = std::span(packed).first(packer.length);
    while (rest.size() >= shortest) {
        const auto count = static_cast<uint8_t>(std::min(rest.size(), maxSubBlock));
        file.Write(BytesOf(count));
        file.Write(rest.first(count));
        rest = rest.subspan(count);
        started = true;
    }
    std::memmove(packed.data(), rest.data(), rest.size());
    packer.length = rest.size();
}
